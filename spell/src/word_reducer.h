// The word reduction the dictionary test asks last: is a word an inflected
// form of a word of the general dictionary?
//
// The spell checker asks the word reduction library that the translation
// engine has loaded and whose language slots the engine opened: a general
// dictionary exists only once an engine runs, so by the first reduction
// the library is there. The checker opens no slot of its own.
#pragma once

#include <string>

namespace qob {
class CHugeDic;
}

namespace orthokit {

class WordReducer {
 public:
  virtual ~WordReducer();
  // True when `word` (lower-cased) reduces, in the language slot `slot`
  // (decimal text), to a root that `general` holds.
  virtual bool IsInflectedForm(const std::string& slot, qob::CHugeDic* general,
                               const std::string& word) = 0;
};

// The process's word reduction library, bound through the module locator
// at the first reduction (the copy already loaded, else the installation's
// folders) by the ordinals of its reduce and free functions. Without the
// library every word is "not found". Lives for the whole process.
WordReducer& LibraryWordReducer();

}  // namespace orthokit
