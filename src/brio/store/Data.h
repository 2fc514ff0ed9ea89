#pragma once

#include "brio/store/Cipher.h"
#include "brio/store/Key.h"
#include "brio/vocabulary.h"
#include "engine/files/BackgroundWriter.h"
#include "engine/files/Files.h"

#include <set>

namespace engine {
class Runtime;
}

namespace brio {

class Dispatcher;

/// The one key-value store. The keys declared with `persist` are saved; every change is announced under `DATA`.
/// See docs/saves.md.
class Data {
public:
    static constexpr std::string_view storeFile = "brio_persistent";

    Data(engine::Runtime& runtime, Dispatcher& dispatcher);
    ~Data();

    /// A copy. A key that is absent reads as its type's empty value.
    template <class T>
    T get(Key<T> key) const {
        const Json* stored = find(key.name);
        return stored ? Stored<T>::read(*stored).value_or(T{}) : T{};
    }
    /// Doesn't save.
    template <class T>
    void set(Key<T> key, const std::type_identity_t<T>& value) {
        set(key.name, *Stored<T>::write(value));
    }

    /// One entry of a map, such as a state's rank.
    std::optional<int> get(Key<NumberMap> key, std::string_view entry) const;
    void set(Key<NumberMap> key, std::string_view entry, int value);

    /// By key or dotted path, where positions in lists count from 1. Null when absent.
    Json get(std::string_view path) const;
    /// Makes the missing tables on the way, and throws at a value that is none. Null is ignored.
    void set(std::string_view path, const Json& value);

    /// Writes the persisted keys. A failure is logged, leaves the old file whole, and returns false. The flush to the
    /// disk follows in the background, and should it fail, so does the report; after a suspend, it comes at once.
    bool save();
    bool save(const Json& table, std::string_view name);
    engine::Signal<void()> saveFailed;
    /// Waits until the files saved so far are on the disk. False when the store's file lacks what the store holds.
    bool settle();
    /// Whether the store's last save failed, so that its file lacks what the store holds.
    bool isBehind();

    /// Reads a file, sets each of its top-level keys and returns the table. In the documents folder a missing file is
    /// made, and one that can't be decoded is moved aside and counts as missing. Anywhere else both throw.
    Json load(std::string_view name = storeFile, engine::Folder folder = engine::Folder::documents);

    /// Declares the persisted keys, once. From then on the store loads on start and resume, and saves on suspend
    /// and exit.
    void persist(std::vector<Default> defaults);
    /// Whether `brio_persistent` has been read since the start.
    bool hasLoaded() const { return hasLoaded_; }
    /// The persisted keys with their present values.
    Json persisted() const;
    /// Returns every persisted key to its default, on disk too.
    void reset();

    void enableEncryption(std::unique_ptr<Cipher> cipher);
    void disableEncryption() { cipher_.reset(); }
    const std::string& buildKey(std::string_view name) const;

private:
    const Json* find(std::string_view path) const;
    Json decode(const std::string& content, std::string_view name) const;
    Json readDocument(std::string_view name);
    void moveAside(std::string_view name);
    Json merge(const Json& content, std::string_view name);
    void onSystemEvent(engine::SystemEvent event);
    void report(const std::vector<engine::BackgroundWriter::Failure>& failures);

    engine::Runtime& runtime_;
    Dispatcher& dispatcher_;
    std::unique_ptr<Json> values_;
    std::vector<Default> defaults_;
    std::unique_ptr<Cipher> cipher_;
    /// Files that could be neither read nor moved aside, and so must not be written over.
    std::set<std::string, std::less<>> untouchable_;
    bool hasLoaded_ = false;
    /// The store is ahead of its file.
    bool lastSaveFailed_ = false;
    /// Between a suspend or the exit and the next resume, saves wait for the disk.
    bool isAsleep_ = false;
    engine::BackgroundWriter writer_;
    Scope scope_;
};

} // namespace brio
