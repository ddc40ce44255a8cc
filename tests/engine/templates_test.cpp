/*
 * Checks that XML templates turn into trees of objects with their styles, parameters, slots and
 * component fields filled in, and that a faulty one is reported with its place. Each case has its
 * own scene and templates, loads a text under a file name and instantiates one template below the
 * scene's root. Holder is registered under the class name TestHolder so that the XML can ask for
 * it.
 */
#include "engine/scene/templates.h"

#include <gmock/gmock.h>

#include "engine/scene/field.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_registry.h"

namespace ember {
namespace {

struct Holder : Component {
    // Bound by name to an object inside the instance. Without a match a Field is a fault, as the
    // first case of the next test shows, while an OptionalField stays empty.
    Field<Object> handle{this, "handle"};
    OptionalField<Holder> inner{this, "inner"};
};

const ComponentClass<Holder> kHolder{"TestHolder"};

TEST(Templates, WorkInStylesParametersAndSlots) {
    Scene scene;
    Templates templates;
    templates.LoadText(R"(<templates>
        <style name="big" scale="2" rotation="5"/>
        <style name="turned" style="big" rotation="90"/>
        <template name="Frame" x="1" turn="">
          <object position="9"><object name="body" position="${x} 0" rotation="${turn}"><slot/></object></object>
        </template>
        <template name="Box">
          <Frame class="TestHolder" x="7" position="3 4"><object name="handle" style="turned"/></Frame>
        </template></templates>)",
                       "box.xml");
    Object& box = templates.Instantiate("Box", scene.root());
    EXPECT_EQ(box.name, "Box");
    const Holder& holder = *box.Get<Holder>();
    EXPECT_EQ(holder.handle->Path(), "Box/body/handle");
    // Box passes x = 7 in place of the default 1, and its position 3 4 replaces the frame's own 9.
    // The body stands at 7 0 inside it, which gives 3 + 7 = 10 and 4.
    EXPECT_EQ(holder.handle->WorldPosition(), Vec2(10, 4));
    EXPECT_EQ(holder.handle->scale, Vec2(2, 2));
    // "turned" takes its scale from "big" but sets its own rotation, which beats the inherited 5.
    EXPECT_EQ(holder.handle->rotation, 90);
    EXPECT_FALSE(holder.inner);
    // Frame, which has parameters and a slot, is not in the list.
    EXPECT_EQ(templates.StandaloneNames(), std::vector<std::string>{"Box"});
}

TEST(Templates, FaultsNameTheFileAndLeaveNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {{R"(<object class="TestHolder"/>)", "\"handle\""},
                                                         {R"(<object class="Nothing"/>)", "Nothing"},
                                                         {R"(<object postion="1"/>)", "postion"},
                                                         {R"(<object scale="big"/>)", "scale"},
                                                         {R"(<object style="none"/>)", "none"},
                                                         {R"(<object name="${who}"/>)", "who"},
                                                         {"<object><blob/></object>", "blob"},
                                                         {"<object><Bad/></object>", "itself"},
                                                         {"<object>", "mismatch"}};
    for (const auto& [body, named] : cases) {
        Scene scene;
        Templates templates;
        // Loading and instantiating are watched together, so a case passes whichever of the two
        // finds its fault.
        const auto load = [&] {
            templates.LoadText(
                fmt::format("<templates>\n<template name='Bad'>{}</template></templates>", body), "bad.xml");
            templates.Instantiate("Bad", scene.root());
        };
        EXPECT_THAT(load, testing::ThrowsMessage<std::runtime_error>(
                              testing::AllOf(testing::HasSubstr("bad.xml:2"), testing::HasSubstr(named))));
        // A fault found half way through must also take away the objects already made.
        EXPECT_TRUE(scene.root().children().empty());
    }
}

}  // namespace
}  // namespace ember
