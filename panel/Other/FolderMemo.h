// A value per folder, made once and kept for the run: the configuration read
// from the files of a folder (or of a few folders together), which do not
// change while the program runs. Each key's value is made at its first call
// and never replaced, so that two settings records that name two folders get
// a value each, and one record's value is read once per run.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include <wx/string.h>

namespace Halvorn {

template <typename Value, typename Key = wxString>
class FolderMemo {
public:
    // The value of the key: the one the first call for the key made with
    // make (a callable giving a std::unique_ptr<Value>), the same object at
    // every later call; it lives as long as the memo. Looking up and making
    // run under the memo's lock, so that a key's value is made once whatever
    // the threads. A make that throws leaves the key without a value and
    // passes the error on: the next call tries again.
    template <typename Make>
    Value& Get(const Key& key, Make&& make)
    {
        const std::lock_guard lock(mutex_);
        auto found = values_.find(key);
        if (found == values_.end())
            found = values_.emplace(key, make()).first;
        return *found->second;
    }

private:
    std::mutex mutex_;
    std::map<Key, std::unique_ptr<Value>> values_;
};

} // namespace Halvorn
