#pragma once
// One replaceable service of a kind T: the installed one, or else T's own
// default behaviour. Lets a subsystem call a service (advertising, language
// tables) that a later subsystem provides, without knowing whether it exists:
//   engine::ServiceSlot<AdMediation>::get().ShowInterstitial();
// The installer keeps the object alive and uninstalls it (install(nullptr)) first.
namespace engine {

template <class T>
class ServiceSlot {
public:
    static T& get() { return installed_ ? *installed_ : fallback(); }
    static void install(T* service) { installed_ = service; }
    static bool installed() { return installed_ != nullptr; }

private:
    static T& fallback() {
        static T defaults;
        return defaults;
    }
    static inline T* installed_ = nullptr;
};

}  // namespace engine
