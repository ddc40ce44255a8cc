#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/color.h"
#include "game/core/assistant.h"
#include "game/core/project.h"
#include "game/ui/page.h"

namespace ember {

// The layers that pages open on. From back to front they are drawn: none, hud, back, middle, front, then main
// and loading.
enum class SafeAreaType {
    main,
    none_safe_area,
    hud_safe_area,
    back_safe_area,
    middle_safe_area,
    front_safe_area,
    loading_safe_area,
};

// Keeps the one instance of each page class, and opens and closes them.
class UIAssistant final : public IAssistant<UIAssistant>, public ISystemService {
public:
    static constexpr Color disable_color{1, 1, 1, 0.5882353f};

    struct OpenOptions {
        SafeAreaType layer = SafeAreaType::main;
        std::function<void(Page&)> before_open;
        // Runs once, when the page has closed.
        std::function<void()> on_closed;
        // An open page is normally left as it is; with this it is bound again.
        bool rebind = false;
    };

    Routine SetupAsync() override;

    // The page of that class, made now if need be. None, with an error logged, when it cannot be made.
    template <std::derived_from<Page> T>
    T* Find() {
        return dynamic_cast<T*>(Find(TypeName(typeid(T))));
    }
    // The page if it is opening or open. This makes nothing.
    template <std::derived_from<Page> T>
    T* FindOpen() const {
        return dynamic_cast<T*>(FindOpen(TypeName(typeid(T))));
    }

    Page* Open(const std::string& class_name, OpenOptions options);

    // These two respect the page's lock.
    template <std::derived_from<Page> T>
    void Close() {
        if (Page* page = FindOpen<T>()) Close(*page);
    }
    void Close(Page& page);
    // Every page that is not marked INotRestore.
    void CloseAll();

    // Every page made so far, by class name.
    const OrderedMap<std::string, Ref<Page>>& pages() const { return pages_; }
    // The open cancelable pages, oldest first.
    const std::vector<Ref<Page>>& History() const { return history_; }
    Object& LayerOf(SafeAreaType layer) const;

    // The contents that opened during play and wait for their tutorial, each at most once.
    std::deque<int> unlock_contents;
    bool run_tutorial = true;
    // Opens a content's tutorial, by the content's id. A content without one is passed over.
    std::map<int, std::function<Ref<Page>()>> tutorials;
    // When each content's tutorial may come up; one without an entry, at once.
    std::map<int, std::function<bool()>> tutorial_ready;

    // The open fold-outs fold: the menu's bubble and the growth rows' step buttons. A touch of the battle
    // field raises it, and so do the back key and the play button while the bubble is open.
    Signal<> onfold;

    Field<Object> main_canvas{this, "mainCanvas"};
    // The device's safe area; not a layer.
    Field<Object> safe_area{this, "safeArea"};

private:
    friend class Page;

    Routine ShowTutorial();
    bool TutorialReady(int content) const;
    Page* Find(const std::string& class_name);
    Page* FindOpen(const std::string& class_name) const;

    Field<Object> none_safe_area{this, "none_safeArea"};
    Field<Object> hud_safe_area{this, "hud_safeArea"};
    Field<Object> back_safe_area{this, "back_safeArea"};
    Field<Object> middle_safe_area{this, "middle_safeArea"};
    Field<Object> front_safe_area{this, "front_safeArea"};
    OrderedMap<std::string, Ref<Page>> pages_;
    std::vector<Ref<Page>> history_;
};

// Opens a page that needs no controller. `before_open` does not run when the page is open already.
template <std::derived_from<Page> TPage>
Ref<TPage> OpenPage(SafeAreaType layer, std::function<void(TPage&)> before_open = {},
                    std::function<void()> on_closed = {}, bool rebind = false) {
    const auto prepare = [before_open](Page& page) {
        if (before_open) before_open(dynamic_cast<TPage&>(page));
    };
    return dynamic_cast<TPage*>(
        UIAssistant::main().Open(TypeName(typeid(TPage)), {layer, prepare, std::move(on_closed), rebind}));
}

// Opens a page with the shared controller of that class, which is bound after `before_open` has run.
template <std::derived_from<Page> TPage, class TController>
Ref<TPage> OpenWith(SafeAreaType layer, std::function<void(TPage&)> before_open = {},
                    std::function<void()> on_closed = {}, bool rebind = false) {
    const auto bind = [before_open](TPage& page) {
        if (before_open) before_open(page);
        page.SetController(&Resolve<TController>());
    };
    return OpenPage<TPage>(layer, bind, std::move(on_closed), rebind);
}

}  // namespace ember
