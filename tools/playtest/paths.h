// Finding what is shown, by paths such as "MailboxPage/MailCell[2]/btn_take". Levels may be left out. Among
// equal names the nearest come first, then in the order of the scene; [1] is the first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace ember::playtest {

std::vector<Object*> FindShown(std::string_view path);
// The first match; fails the command when there is none.
Object& RequireShown(std::string_view path);
// A short path that finds just this shown object, by way of `page` if it lies in one.
std::string PathTo(const Object& object, const Object* page);

bool IsWithin(const Object& object, const Object& ancestor);
// Its own text, or else the shown texts below it, one to a line.
std::string TextOf(const Object& object);
// It is no control, or one that answers touches.
bool IsEnabled(const Object& object);

enum class Gesture { tap, drag };

// A point of the screen, as near its middle as can be, where that gesture reaches the object.
std::optional<Vec2> TouchPoint(const Object& object, Gesture gesture);
// The same; fails the command with the reason when there is none.
Vec2 RequireTouchPoint(std::string_view path, Gesture gesture);
// What its sprites, pictures and texts cover, in pixels of the screen from the lower left, be it a page's or
// a thing of the world.
Rect DrawnRect(const Object& object);
// Fails the command when a control of something else lies over any part of the object's box.
void RequireClear(std::string_view path);

}  // namespace ember::playtest
