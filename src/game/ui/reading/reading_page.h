#pragma once

#include <string>
#include <string_view>

#include "game/ui/controls.h"

namespace ember {

// The texts that the game carries itself, in every language, rather than send the player out to a site.
enum class Document { guide, terms, policy, privacy, purchases };

// A long text to read, with its title: one of the documents, or what a feature builds from its tables.
class ReadingPage final : public Page {
public:
    void Show(const std::string& title, const std::string& body);

private:
    Field<Text> txt_title{this, "txt_title"};
    Field<ScrollArea> scroll{this, "scroll"};
    Field<Text> txt_body{this, "txt_body"};
};

Ref<Page> OpenReading(std::string title, std::string body);
// A heading within a body, as the documents have theirs.
std::string ReadingHeading(std::string_view text);
// A share of a whole as the odds pages write it: to two places, without trailing zeros.
std::string ReadingPercent(double share);
Ref<Page> OpenDocument(Document document);

}  // namespace ember
