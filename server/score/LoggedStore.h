#pragma once
// A store that keeps, in the same transaction as the posts, the number of the
// last logged post it holds, so that replaying the post log after a crash
// stores no post twice.
#include <cstdint>
#include <filesystem>
#include <span>

#include "PostMerger.h"

namespace scoreserver {

class LoggedStore {
public:
    virtual ~LoggedStore() = default;
    virtual uint64_t appliedLogSeq() = 0;
    // Every table's posts and the new applied number in one transaction. Throws on failure.
    virtual void applyLogged(std::span<const TablePosts> batches, uint64_t throughSeq) = 0;
    virtual std::filesystem::path postLogFolder() const = 0;
    virtual bool syncedCommits() const = 0;  // the log must reach the disk as well
};

}  // namespace scoreserver
