#pragma once
// Folds many posts into one per player and table, as storing them one by one
// would: scores kept at the maximum, results summed (up to the cap), the
// latest name, avatar and country.
#include <string>
#include <unordered_map>
#include <vector>

#include "ScoreStore.h"

namespace scoreserver {

struct TablePosts {
    const ScoreTable* table;
    std::vector<PlayerPost> posts;  // one per player, sorted by player
};

class PostMerger {
public:
    void add(const ScoreTable& table, const PlayerPost& post);
    // Sorted by player, so concurrent batches lock rows in the same order and
    // never deadlock. Tables without posts are left out.
    std::vector<TablePosts> take();

private:
    struct Table {
        const ScoreTable* table;
        std::vector<PlayerPost> posts;
        std::unordered_map<std::string, size_t> byPlayer;
    };
    std::vector<Table> tables_;
};

}  // namespace scoreserver
