#pragma once
// A daily-goal dialog's controller (the missions and the challenge dialogs),
// a component of the main page's object: the page refreshes each one at every
// return to the menu and re-labels it when the menu's button opens its box.
namespace engine {
class SceneObject;
}

class GoalDialog {
public:
    virtual ~GoalDialog() = default;
    virtual void StartShowMessage(bool updateLanguages) = 0;
    virtual void UpdateLanguage() = 0;
    // The dialog root the controller fills and closes.
    virtual engine::SceneObject* MessageBox() const = 0;
};
