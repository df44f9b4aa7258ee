#pragma once
// The language list dialog, built by code: a dimmed screen, a box with the
// title, a close button and a scroll view of one entry per language (its
// picture and its name in its own script). It starts closed; any page opens
// it with OpenLanguageList (ui/MessageListLanguage.h).
namespace engine {
class SceneObject;
}

namespace content {

inline constexpr const char* kLanguageListBox = "ListLanguageBox";

// Builds the closed dialog under `canvas` (a full-screen UI element) and returns its root.
engine::SceneObject& BuildLanguageListDialog(engine::SceneObject& canvas);

}  // namespace content
