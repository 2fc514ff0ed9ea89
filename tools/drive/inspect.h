#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/files/Json.h"

/// What a player would see. Lists of things on the screen run from the back to the front.
namespace drive {

class Session;

/// Empty before the first scene.
std::string sceneName(Session& session);

/// Every object that is visible, or hidden but touchable, and not off the screen.
std::vector<engine::DisplayObject*> shownObjects(Session& session);
/// The frontmost of them with that name, if any.
engine::DisplayObject* findShown(Session& session, std::string_view name);
/// The centre of as much of the object as is on the screen.
engine::Point touchPoint(const engine::DisplayObject& object);

/// The words of a text, a paragraph or a lettered text, and nothing for anything else.
const std::string* textOf(const engine::DisplayObject& object);
/// The texts, paragraphs and lettered texts that are shown and not empty.
std::vector<engine::DisplayObject*> visibleTextObjects(Session& session);
/// Each on one line; a paragraph is one text.
std::vector<std::string> visibleTexts(Session& session);
/// The enabled buttons that a touch at their centre would reach, those of an open dialog included.
std::vector<engine::DisplayObject*> liveButtons(Session& session);
std::vector<std::string> liveButtonNames(Session& session);

/// What the `state` line prints.
engine::Json state(Session& session);

} // namespace drive
