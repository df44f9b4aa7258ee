#pragma once
// The one way every dialog opens and closes: opening activates it and fires
// its "TriOpen"; closing fires "TriClose", whose transition ends by
// deactivating the box (DeactiveMessageBox). A box without an animator closes
// at once.
namespace engine {
class SceneObject;
}

void OpenDialog(engine::SceneObject* box);
void CloseDialog(engine::SceneObject* box);
