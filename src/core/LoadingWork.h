#pragma once
// Work that the loading screen starts and waits for (the track's terrain pool,
// built behind it). The loading controller finds it as a component of its pool
// object and knows it only through this.
class LoadingWork {
public:
    virtual ~LoadingWork() = default;
    virtual void CallStart() = 0;
    // Fraction done, 0..1.
    virtual float GetPercent() const = 0;
};
