#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>

namespace brambleroo::server {

// A disk of a few bytes for SQLite in this process: while it lives, every database opened in it is stored as
// usual, but a write that would make the open files larger than the volume fails as on a full disk.
class SmallVolume {
public:
    explicit SmallVolume(std::int64_t size);
    ~SmallVolume();

    void resize(std::int64_t size) { size_ = size; }
    std::int64_t used();

private:
    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static int write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset);
    static int close(sqlite3_file* file);

    sqlite3_vfs* disk_;
    sqlite3_vfs vfs_;
    sqlite3_io_methods methods_{};
    std::atomic<std::int64_t> size_;
    std::mutex mutex_;
    std::set<sqlite3_file*> open_;  // the disk's own files
};

}  // namespace brambleroo::server
