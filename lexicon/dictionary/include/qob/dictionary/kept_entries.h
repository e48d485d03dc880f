// KeptEntries: the entries of one dictionary that a pass asks for again and
// again (a sentence's words share few types), each asked of the dictionary
// once.
//
// For a dictionary that does not change while the object lives: a pass over
// one sentence keeps one for its run. Not thread-safe.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include "qob/dictionary/huge_dic.h"

namespace qob {

class KeptEntries {
 public:
  // The data of `key` in `dictionary`: "" when it holds no such key (or
  // empty data for it), or when `dictionary` is null.
  const std::string& Of(CHugeDic* dictionary, const std::string& key) {
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
    std::string data;
    // A miss leaves `data` as it was: empty.
    if (dictionary != nullptr && dictionary->Lookup(key, data) == 0) data.clear();
    return entries_.emplace(key, std::move(data)).first->second;
  }

 private:
  std::unordered_map<std::string, std::string> entries_;
};

}  // namespace qob
