#pragma once
// What the missions and the challenge dialogs share: the offer of the day
// downloaded from the score server, accepted (Apply) or dropped (Cancel), kept
// under its saved key, and refused when the game cannot use it, when there is
// none ("null", empty, a failed request) or when it is the goal completed
// earlier the same day. Sits on the main page's object; the two kinds differ
// only in their Modules fields, texts and the display of the goal.
#include <string>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "ui/GoalDialog.h"

namespace engine {
class HttpClient;
class Image;
class Text;
}  // namespace engine

class GoalController : public engine::Component, public GoalDialog {
public:
    void StartShowMessage(bool updateLanguages) override;
    void UpdateLanguage() override;
    engine::SceneObject* MessageBox() const override { return messageBox; }
    // A download of the day's goal is under way.
    bool Downloading() const { return download_ != 0; }
    void HandleFailLoad();
    void ButtonApplyCancelClick();
    void ButtonCloseClick();

    engine::SceneObject* messageBox = nullptr;
    engine::SceneObject* parentContent = nullptr;
    engine::Image* imageButApplyCancel = nullptr;
    engine::Color colorApply{0.18f, 0.72f, 0.32f, 1};
    engine::Color colorCancel{0.86f, 0.26f, 0.22f, 1};
    float requestTime = 0.1f;
    float maxTime = 10.0f;
    engine::Text *textTitle = nullptr, *textInfo = nullptr, *textNote = nullptr, *textNoContent = nullptr,
                 *textApplyCancel = nullptr;

protected:
    // One kind of goal: its fields in the shared record, its saving and run
    // reset, and the tables of its dialog.
    struct Goal {
        const char* what;  // for log lines
        std::string& use;
        std::string& fresh;
        std::string& old;
        bool& newDay;
        bool& autoGet;
        void (*save)();
        void (*reset)();
        const char *title, *info, *note, *noContent;
    };
    virtual const Goal& Kind() const = 0;
    // Whether the game can use `text`; else the reason in `why`.
    virtual bool Check(const std::string& text, std::string& why) const = 0;
    virtual engine::Routine Download(engine::HttpClient& client, std::string& reply) const = 0;
    virtual void SetValueContent(const std::string& dataString) = 0;

    // Starts a download, replacing one still waiting.
    void GetValue();
    // Takes the offered goal.
    void GetNew();

private:
    engine::Routine DownloadRoutine();
    void ReadOffer(const std::string& reply);
    void ShowRole(bool cancel);
    void ShowContent(bool shown);

    uint64_t download_ = 0;
};
