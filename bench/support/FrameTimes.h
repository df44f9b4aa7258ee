#pragma once
// Frame times of one benchmark loop, kept so that the median, the 99th
// percentile and the worst frame can be reported beside the mean.
#include <algorithm>
#include <cstddef>
#include <vector>

class FrameTimes {
public:
    explicit FrameTimes(size_t expected = 4096) { ms_.reserve(expected); }
    void add(double ms) { ms_.push_back(ms); }
    size_t count() const { return ms_.size(); }

    double mean() const {
        double sum = 0;
        for (double v : ms_) sum += v;
        return ms_.empty() ? 0 : sum / static_cast<double>(ms_.size());
    }
    // The value below which `fraction` of the frames fall (nearest rank).
    double percentile(double fraction) const {
        if (ms_.empty()) return 0;
        std::vector<double> sorted = ms_;
        std::sort(sorted.begin(), sorted.end());
        size_t rank = static_cast<size_t>(fraction * static_cast<double>(sorted.size()));
        return sorted[std::min(rank, sorted.size() - 1)];
    }
    double median() const { return percentile(0.5); }
    double worst() const { return ms_.empty() ? 0 : *std::max_element(ms_.begin(), ms_.end()); }

private:
    std::vector<double> ms_;
};
