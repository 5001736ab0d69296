#include "server/small_volume.h"

#include <stdexcept>

namespace brambleroo::server {

namespace {

// Ours, followed by the disk's own file.
struct File {
    sqlite3_file base;
    SmallVolume* volume;

    static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* disk(sqlite3_file* file) { return reinterpret_cast<sqlite3_file*>(&of(file) + 1); }
};

// Each method but those that count bytes goes straight to the disk's file.
template <auto method, typename... Arguments>
auto passOn(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* disk = File::disk(file);
    return (disk->pMethods->*method)(disk, arguments...);
}

}  // namespace

SmallVolume::SmallVolume(std::int64_t size) : disk_(sqlite3_vfs_find(nullptr)), vfs_(*disk_), size_(size) {
    vfs_.zName = "small-volume";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + disk_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = open;
    if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) throw std::runtime_error("cannot make a small volume");
}

SmallVolume::~SmallVolume() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(disk_, 1);
}

std::int64_t SmallVolume::used() {
    const std::lock_guard lock(mutex_);
    std::int64_t total = 0;
    for (sqlite3_file* file : open_) {
        sqlite3_int64 size = 0;
        file->pMethods->xFileSize(file, &size);
        total += size;
    }
    return total;
}

int SmallVolume::open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto& volume = *static_cast<SmallVolume*>(vfs->pAppData);
    File::of(file).volume = &volume;
    sqlite3_file* disk = File::disk(file);
    const int code = volume.disk_->xOpen(volume.disk_, name, disk, flags, outFlags);
    if (code != SQLITE_OK || disk->pMethods == nullptr) {
        file->pMethods = nullptr;
        return code;
    }
    {
        const std::lock_guard lock(volume.mutex_);
        if (volume.methods_.iVersion == 0) {
            volume.methods_ = *disk->pMethods;
            volume.methods_.xWrite = write;
            volume.methods_.xClose = close;
            volume.methods_.xRead = passOn<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>;
            volume.methods_.xTruncate = passOn<&sqlite3_io_methods::xTruncate, sqlite3_int64>;
            volume.methods_.xSync = passOn<&sqlite3_io_methods::xSync, int>;
            volume.methods_.xFileSize = passOn<&sqlite3_io_methods::xFileSize, sqlite3_int64*>;
            volume.methods_.xLock = passOn<&sqlite3_io_methods::xLock, int>;
            volume.methods_.xUnlock = passOn<&sqlite3_io_methods::xUnlock, int>;
            volume.methods_.xCheckReservedLock = passOn<&sqlite3_io_methods::xCheckReservedLock, int*>;
            volume.methods_.xFileControl = passOn<&sqlite3_io_methods::xFileControl, int, void*>;
            volume.methods_.xSectorSize = passOn<&sqlite3_io_methods::xSectorSize>;
            volume.methods_.xDeviceCharacteristics = passOn<&sqlite3_io_methods::xDeviceCharacteristics>;
            volume.methods_.xShmMap = passOn<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>;
            volume.methods_.xShmLock = passOn<&sqlite3_io_methods::xShmLock, int, int, int>;
            volume.methods_.xShmBarrier = passOn<&sqlite3_io_methods::xShmBarrier>;
            volume.methods_.xShmUnmap = passOn<&sqlite3_io_methods::xShmUnmap, int>;
            volume.methods_.xFetch = passOn<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>;
            volume.methods_.xUnfetch = passOn<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>;
        }
        volume.open_.insert(disk);
    }
    file->pMethods = &volume.methods_;
    return SQLITE_OK;
}

int SmallVolume::write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    sqlite3_file* disk = File::disk(file);
    sqlite3_int64 size = 0;
    disk->pMethods->xFileSize(disk, &size);
    const std::int64_t growth = std::max<std::int64_t>(0, offset + amount - size);
    SmallVolume& volume = *File::of(file).volume;
    if (growth > 0 && volume.used() + growth > volume.size_) return SQLITE_FULL;
    return disk->pMethods->xWrite(disk, bytes, amount, offset);
}

int SmallVolume::close(sqlite3_file* file) {
    sqlite3_file* disk = File::disk(file);
    SmallVolume& volume = *File::of(file).volume;
    {
        const std::lock_guard lock(volume.mutex_);
        volume.open_.erase(disk);
    }
    return disk->pMethods->xClose(disk);
}

}  // namespace brambleroo::server
