/*
 * Shows a title and a long scrolling text on the front layer. OpenDocument turns a Document into
 * two phrase keys and hands the translated texts to OpenReading, which other features can call
 * with text of their own.
 */
#include "game/ui/reading/reading_page.h"

#include <cmath>

#include "base/format.h"
#include "engine/scene/template_registry.h"

namespace ember {
namespace {

const ComponentClass<ReadingPage> kClass;

std::string_view KeyOf(Document document) {
    switch (document) {
        case Document::guide:
            return "guide";
        case Document::terms:
            return "terms";
        case Document::policy:
            return "policy";
        case Document::privacy:
            return "privacy";
        case Document::purchases:
            return "purchases";
    }
    // Reached only by a value outside the enum.
    return "guide";
}

}  // namespace

void ReadingPage::Show(const std::string& title, const std::string& body) {
    txt_title->set_text(title);
    txt_body->set_text(body);
    // The page is reused, so it would otherwise keep the place where the last text was left.
    scroll->ScrollToOffset(0);
}

Ref<Page> OpenReading(std::string title, std::string body) {
    return OpenPage<ReadingPage>(
        SafeAreaType::front_safe_area,
        [title = std::move(title), body = std::move(body)](ReadingPage& page) { page.Show(title, body); });
}

std::string ReadingHeading(std::string_view text) {
    // Uses the markup of the text control, so `text` must not hold tags that would break the pair.
    return "<b><color=#ffd447>" + std::string(text) + "</color></b>";
}

std::string ReadingPercent(double share) {
    // Rounds in hundredths of a percent: 0.12346 becomes 1234.6, then 1235, and is written as
    // 12.35%.
    return Format("{0}%", std::round(share * 10000) / 100);
}

Ref<Page> OpenDocument(Document document) {
    const std::string_view key = KeyOf(document);
    return OpenReading(Phrase(Format("reading/{0}/title", key)), Phrase(Format("reading/{0}/body", key)));
}

}  // namespace ember
