/*
 * Stores up to `N` values in a buffer inside the object and switches to one heap block when more
 * are needed. `data_` points at whichever of the two is in use, and comparing it with the inline
 * buffer tells `release` whether there is a block to free. Whatever adds elements calls `reserve`
 * first if room may be lacking. Capacity never shrinks, so a cleared list can be refilled without
 * allocating.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <type_traits>

namespace zovav {

/// A vector of plain values that stays off the heap until it outgrows `N` elements.
template <class T, std::size_t N>
class SmallVector {
    // Elements are moved with `memcpy` and dropped without a destructor call, which is valid only
    // for such types.
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    // Not defaulted: value-initialisation would then zero the whole inline buffer.
    SmallVector() {}
    SmallVector(std::size_t count, const T& value) { assign(count, value); }
    SmallVector(std::initializer_list<T> values) { copyFrom(values.begin(), values.size()); }
    SmallVector(const T* first, const T* last) { copyFrom(first, static_cast<std::size_t>(last - first)); }
    SmallVector(const SmallVector& other) { copyFrom(other.data_, other.size_); }
    ~SmallVector() { release(); }

    SmallVector& operator=(const SmallVector& other) {
        if (this != &other) {
            copyFrom(other.data_, other.size_);
        }
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T* begin() { return data_; }
    const T* begin() const { return data_; }
    T* end() { return data_ + size_; }
    const T* end() const { return data_ + size_; }
    T& operator[](std::size_t index) { return data_[index]; }
    const T& operator[](std::size_t index) const { return data_[index]; }
    const T& front() const { return data_[0]; }
    const T& back() const { return data_[size_ - 1]; }

    bool contains(const T& value) const { return std::find(begin(), end(), value) != end(); }
    bool operator==(const SmallVector& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

    void clear() { size_ = 0; }

    // The value is taken by copy, so pushing an element of this same vector survives the
    // reallocation. With `N` = 16 the 17th push grows the capacity to 32.
    void push_back(T value) {
        if (size_ == capacity_) {
            reserve(2 * capacity_);
        }
        std::construct_at(data_ + size_, value);
        ++size_;
    }

    // `position` must point at an existing element, not at `end()`. Later elements move down by
    // one and keep their order.
    void erase(T* position) {
        std::copy(position + 1, end(), position);
        --size_;
    }

    void assign(std::size_t count, T value) {
        reserve(count);
        std::uninitialized_fill_n(data_, count, value);
        size_ = count;
    }

    void reserve(std::size_t capacity) {
        if (capacity <= capacity_) {
            return;
        }
        T* grown = std::allocator<T>().allocate(capacity);
        // NOLINTNEXTLINE(bugprone-sizeof-expression): T may well be a pointer, and its size is what is meant
        std::memcpy(static_cast<void*>(grown), data_, size_ * sizeof(T));
        // The old storage is the source of the copy above and is freed with the old `capacity_`,
        // so both members change only after this call.
        release();
        data_ = grown;
        capacity_ = capacity;
    }

private:
    // Overwrites the old content. The source must not be this vector's own storage, hence the
    // self-assignment check in `operator=`.
    void copyFrom(const T* values, std::size_t count) {
        reserve(count);
        std::uninitialized_copy_n(values, count, data_);
        size_ = count;
    }

    void release() {
        if (static_cast<void*>(data_) != inline_) {
            std::allocator<T>().deallocate(data_, capacity_);
        }
    }

    // NOLINTNEXTLINE(bugprone-sizeof-expression): T may well be a pointer, and its size is what is meant
    alignas(T) std::byte inline_[N * sizeof(T)];
    // Points into the object itself, so a memberwise copy would refer to the other vector's
    // buffer; the copy operations are written out for that reason.
    T* data_ = reinterpret_cast<T*>(inline_);
    std::size_t size_ = 0;
    std::size_t capacity_ = N;
};

} // namespace zovav
