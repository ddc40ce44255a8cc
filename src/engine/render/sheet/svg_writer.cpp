/*
 * Writes the SVG body of one stamp by walking its sheet elements and appending tags to a string.
 * Element expands the attributes and passes them to Shape, Container or the gradient branch;
 * containers lead back through Children, and Use enters another sprite or a part. The context is
 * copied on the way down, so a new ink, pass, file or set of parameters holds only for the
 * subtree, while body, gradients and paint table are shared by the whole walk. The gradients are
 * complete only after the walk, so Write joins the pieces last.
 */
#include "engine/render/sheet/svg_writer.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "base/numbers.h"
#include "engine/render/sheet/paint.h"

namespace ember::sheet {
namespace {

using Attributes = std::map<std::string, std::string, std::less<>>;
using Names = std::set<std::string_view>;

constexpr int kMaxDepth = 48;

const Names kShapes{"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"};
const Names kContainers{"g", "use", "union", "mirror", "repeat"};
const Names kGradients{"defs", "linearGradient", "radialGradient", "stop"};
// What a container hands on to its SVG group; its other attributes are its own business.
const Names kGroupAttributes{
    "transform",    "fill",           "stroke",         "opacity",         "fill-opacity",    "fill-rule",
    "stroke-width", "stroke-opacity", "stroke-linecap", "stroke-linejoin", "stroke-dasharray"};

// A <union> is drawn twice: first as a fat plum silhouette, then without outlines on top.
enum class Pass { kWhole, kSilhouette, kInside };

struct Context {
    // Borrowed, like the file: the owner, often a local of Use or Repeat, has to outlive the walk
    // below it.
    const Params* params = nullptr;
    const std::string* file = nullptr;
    double ink = 0;
    // Whether this element or one around it set a stroke, in which case shapes leave the stroke to
    // it.
    bool own_stroke = false;
    Pass pass = Pass::kWhole;
    int depth = 0;
};

// Removes what it returns, so the attributes left over at the end are those to write out or to
// pass on as parameters.
std::optional<std::string> Take(Attributes& attributes, std::string_view name) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return std::nullopt;
    return std::move(attributes.extract(found).mapped());
}

bool IsTrue(std::string_view text) {
    return !text.empty() && text != "0" && text != "none";
}

bool IsSkipped(pugi::xml_node node, const Params& params) {
    const auto wanted = node.attribute("if");
    // Only an "if" that is present can hide the element. A missing "unless" reads as empty text,
    // which counts as false.
    return (wanted && !IsTrue(params.Expand(wanted.value()))) ||
           IsTrue(params.Expand(node.attribute("unless").value()));
}

// SVG applies the rightmost step first: the element's own transform, then scale, turn and move.
// With at="10 5" and scale="2" the point (1, 1) lands on (12, 7).
void FoldPlacement(Attributes& attributes) {
    std::string transform;
    if (const auto at = Take(attributes, "at")) transform += fmt::format("translate({}) ", *at);
    if (const auto turn = Take(attributes, "turn")) transform += fmt::format("rotate({}) ", *turn);
    if (const auto scale = Take(attributes, "scale")) transform += fmt::format("scale({}) ", *scale);
    transform += Take(attributes, "transform").value_or("");
    if (!transform.empty()) attributes["transform"] = transform;
}

class SvgWriter {
public:
    explicit SvgWriter(const Library& library) : library_(library) {}

    std::string Write(const Stamp& sprite) {
        Sprite(sprite, sprite.params, {});
        return fmt::format(R"(<defs>{}</defs><g stroke-linejoin="round" stroke-linecap="round">{}</g>)",
                           gradients_, body_);
    }

private:
    void Sprite(const Stamp& sprite, const Params& params, Context context) {
        context.params = &params;
        context.file = &sprite.file;
        // Replaces the caller's ink, which is why Use stores a given ink in the parameters before
        // it comes here.
        context.ink = params.Has("ink") ? Parse<double>(params.Expand("$ink")) : 0;
        Children(sprite.node, context);
    }

    void Children(pugi::xml_node parent, Context context) {
        // Counts every nested level, across parts and sprites as well, so an ordinary drawing also
        // has to stay within the limit.
        if (++context.depth > kMaxDepth) throw std::runtime_error("a part uses itself");
        for (const pugi::xml_node child : parent.children()) {
            if (child.type() == pugi::node_element) Element(child, context);
        }
    }

    void Element(pugi::xml_node node, Context context) {
        const std::string_view tag = node.name();
        // Skipping comes before the attributes are expanded, so a hidden element may mention
        // parameters that are not set.
        if (tag == "variant" || IsSkipped(node, *context.params)) return;

        Attributes attributes;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            attributes[attribute.name()] = context.params->Expand(attribute.value());
        }
        Take(attributes, "if");
        Take(attributes, "unless");
        FoldPlacement(attributes);
        if (const auto cel = Take(attributes, "cel")) attributes["fill"] = "cel(" + *cel + ")";
        // A new ink cancels a stroke from further out, and the shapes below get their outline
        // back. A stroke on this same element still counts, since it is looked at afterwards.
        if (const auto ink = Take(attributes, "ink")) {
            context.ink = Parse<double>(*ink);
            context.own_stroke = false;
        }
        context.own_stroke |= attributes.contains("stroke");

        if (kShapes.contains(tag)) {
            Shape(tag, std::move(attributes), context);
        } else if (kContainers.contains(tag)) {
            Container(node, std::move(attributes), context);
        } else if (kGradients.contains(tag)) {
            Tag(tag, attributes, ">");
            Children(node, context);
            body_ += fmt::format("</{}>", tag);
        } else {
            throw std::runtime_error(fmt::format("<{}> cannot be drawn", tag));
        }
    }

    void Shape(std::string_view tag, Attributes attributes, const Context& context) {
        const auto line = Take(attributes, "line");
        const auto tube = Take(attributes, "tube");
        if (line || tube) attributes.try_emplace("fill", "none");

        // In a silhouette, plain shapes and tubes get the fat outline, and lines are left for the
        // pass on top. Outside a union only a tube needs it, as a plain shape carries its outline
        // as its own stroke further down.
        const bool fat_outline =
            tube ? context.pass != Pass::kInside : !line && context.pass == Pass::kSilhouette;
        if (fat_outline && context.ink > 0) {
            Attributes outline = attributes;
            outline["fill"] = "none";
            outline["stroke"] = kPlum;
            // A stroke is centred on its path, so only half of it shows beyond the shape. Ink 3
            // needs a width of 6, and a tube of 10 gets 16, which leaves 3 on each side.
            outline["stroke-width"] = fmt::to_string(2 * context.ink + (tube ? Parse<double>(*tube) : 0));
            Tag(tag, outline, "/>");
        }
        if (context.pass == Pass::kSilhouette) return;

        if (line || tube) {
            attributes["stroke-width"] = line ? *line : *tube;
            if (!context.own_stroke) attributes["stroke"] = kPlum;
        } else if (!context.own_stroke) {
            const bool inked = context.ink > 0 && context.pass == Pass::kWhole;
            attributes["stroke"] = inked ? kPlum : "none";
            // This stroke lies over the fill and shows in full, so the width is the ink itself and
            // not twice that. A width given on the shape wins.
            attributes.try_emplace("stroke-width", fmt::to_string(context.ink));
        }
        Tag(tag, attributes, "/>");
    }

    void Container(pugi::xml_node node, Attributes attributes, Context context) {
        Attributes group;
        // These go to the group and leave the map, so a fill on a <use> colours the group and does
        // not reach the part as a parameter.
        for (const std::string_view name : kGroupAttributes) {
            if (auto value = Take(attributes, name)) group.emplace(name, std::move(*value));
        }
        Tag("g", group, ">");
        const std::string_view tag = node.name();
        if (tag == "use") {
            // Element has already taken the ink out of the attributes, so the node itself is asked
            // whether it had one.
            Use(std::move(attributes), context, !node.attribute("ink").empty());
        } else if (tag == "repeat") {
            Repeat(node, std::move(attributes), context);
        } else if (tag == "mirror") {
            const double axis = Parse<double>(Take(attributes, "x").value_or("0"));
            Children(node, context);
            // Maps x to 2 * axis - x: with the axis at 50, 20 goes to 80. The raw string needs its
            // own delimiter because the text contains a bracket followed by a quote.
            body_ += fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">)svg", 2 * axis);
            Children(node, context);
            body_ += "</g>";
        } else if (tag == "union" && context.pass == Pass::kWhole) {
            // All silhouettes come before all insides, so the fills cover the outlines between the
            // children and one common outline remains. A union within a union stays in the outer
            // pass and is not split again.
            for (const Pass pass : {Pass::kSilhouette, Pass::kInside}) {
                context.pass = pass;
                Children(node, context);
            }
        } else {
            Children(node, context);
        }
        body_ += "</g>";
    }

    void Use(Attributes arguments, Context context, bool ink_given) {
        const auto sprite_name = Take(arguments, "sprite");
        const std::string part_name = Take(arguments, "part").value_or("");
        // Lets a parameter choose to draw nothing, as with "hat_none"; the name is then never
        // looked up.
        if (part_name == "none" || part_name.ends_with("_none")) return;

        const Stamp* sprite = sprite_name ? &library_.Sprite(*sprite_name) : nullptr;
        // A sprite starts from its own parameters, a part from those in force around the <use>.
        // The copy keeps changes away from the caller.
        Params params = sprite ? sprite->params : *context.params;
        if (const auto palette = Take(arguments, "palette")) {
            library_.ApplyPalette(params, *palette, *context.file);
        }
        // Set after the palette, so arguments win over it. Their values were expanded with the
        // caller's parameters, so colour="$colour" passes a finished value and makes no circle.
        for (auto& [name, value] : arguments) params.Set(name, std::move(value));
        if (sprite) {
            if (ink_given) params.Set("ink", fmt::to_string(context.ink));
            Sprite(*sprite, params, context);
            return;
        }

        const Definition& part = library_.Part(part_name, *context.file);
        // Comes after the arguments, so that the part's own attributes fill only the gaps.
        library_.AddDefaults(params, part);
        if (const auto ink = part.node.attribute("ink"); ink && !ink_given) {
            context.ink = Parse<double>(params.Expand(ink.value()));
        }
        context.params = &params;
        context.file = &part.file;
        Children(part.node, context);
    }

    void Repeat(pugi::xml_node node, Attributes attributes, Context context) {
        const double count = Parse<double>(Take(attributes, "count").value_or(""));
        const std::string step = Take(attributes, "step").value_or("");
        Params params = *context.params;
        context.params = &params;
        std::string steps;
        // Each copy gets one step more than the last: with "rotate(30)" copy 0 stays in place and
        // copy 3 is turned by 90 degrees. The children read the number of the copy as $i. A count
        // of 2.5 gives 3 copies.
        for (int i = 0; i < count; ++i) {
            params.Set("i", std::to_string(i));
            Tag("g", {{"transform", steps}}, ">");
            Children(node, context);
            body_ += "</g>";
            steps += step + " ";
        }
    }

    void Tag(std::string_view tag, const Attributes& attributes, std::string_view ending) {
        body_ += fmt::format("<{}", tag);
        for (const auto& [name, value] : attributes) {
            const bool is_paint = name == "fill" || name == "stroke";
            body_ += fmt::format(R"( {}="{}")", name, is_paint ? Paint(value) : value);
        }
        body_ += ending;
    }

    // Turns a gradient shorthand into a reference to its definition.
    const std::string& Paint(const std::string& paint) {
        // Equal paints share one entry and so one gradient. The id is the size of the table, which
        // also counts ordinary paints: "#fff" followed by "down(#fff,#000)" gives paint2.
        const auto [entry, is_new] = paints_.try_emplace(paint, paint);
        if (is_new) {
            const std::string id = fmt::format("paint{}", paints_.size());
            if (const auto gradient = GradientFor(paint, id)) {
                gradients_ += *gradient;
                entry->second = fmt::format("url(#{})", id);
            }
        }
        return entry->second;
    }

    const Library& library_;
    std::map<std::string, std::string> paints_;
    std::string gradients_;
    std::string body_;
};

}  // namespace

// A new writer for each call starts the paint ids afresh, so they are unique only within one body.
std::string WriteSvgBody(const Library& library, const Stamp& sprite) {
    return SvgWriter(library).Write(sprite);
}

}  // namespace ember::sheet
