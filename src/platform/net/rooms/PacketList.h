/*
 * Walks a counted run of entries by calling read_ once per step. begin() reads the first entry at
 * once and ++ reads the next, so dereferencing only returns the stored copy. end() is a default
 * iterator that holds no position. The bytes must outlive the list and its iterators.
 */
#pragma once
// A list inside a decoded packet. The decoder has already checked every entry;
// iterating reads them again from the packet's bytes, so nothing is copied.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "platform/net/ByteReader.h"

namespace engine {

template <class Entry>
class PacketList {
public:
    using Reader = Entry (*)(ByteReader&);

    PacketList() = default;
    PacketList(std::span<const uint8_t> bytes, size_t count, Reader read) : bytes_(bytes), count_(count), read_(read) {}

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    class iterator {
    public:
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(std::span<const uint8_t> bytes, size_t left, Reader read) : reader_(bytes), left_(left), read_(read) {
            advance();
        }
        const Entry& operator*() const { return current_; }
        const Entry* operator->() const { return &current_; }
        iterator& operator++() {
            advance();
            return *this;
        }
        iterator operator++(int) {
            iterator copy = *this;
            advance();
            return copy;
        }
        // done_ is needed because left_ is already 0 while the last entry is current. With two
        // entries, left_ goes 1, 0 and stays 0 as the third advance() sets done_.
        bool operator==(const iterator& o) const { return done_ == o.done_ && (done_ || left_ == o.left_); }

    private:
        void advance() {
            if (left_ == 0) {
                done_ = true;
                return;
            }
            current_ = read_(reader_);
            --left_;
            done_ = false;
        }
        ByteReader reader_{{}};
        size_t left_ = 0;
        Reader read_ = nullptr;
        Entry current_{};
        bool done_ = true;
    };

    // An empty list may have a null read_, so it goes straight to end().
    iterator begin() const { return count_ ? iterator(bytes_, count_, read_) : end(); }
    iterator end() const { return iterator(); }

private:
    std::span<const uint8_t> bytes_;
    size_t count_ = 0;
    Reader read_ = nullptr;
};

}  // namespace engine
