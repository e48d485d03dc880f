// The word processor's Find as the commands use it: a plain search for a
// text, never formatting, wildcards or word forms, which would make the
// markers or a unit's closing character match something else.
#pragma once

#include <string_view>

#include "common/host_calls.h"
#include "office_hosts/word.h"

namespace vlmtrd {

// The selection's Find set to search forward for `text`, to be replaced by
// `replacement`, stopping at the story's end, with no formatting and no
// match options; the caller executes it with its replace mode.
inline ComPtr<office_hosts::IFind> PlainFind(office_hosts::ISelection& selection,
                                             std::string_view text, std::string_view replacement) {
  namespace pc = platform::component;
  using office_hosts::IFind;
  ComPtr<IFind> find;
  ComPtr<office_hosts::IReplacement> replaced_by;
  Ok(selection.get_Find(find.Put()));
  IFind& f = *Present(find.Get());
  Ok(f.ClearFormatting());
  Ok(f.get_Replacement(replaced_by.Put()));
  Ok(Present(replaced_by.Get())->ClearFormatting());
  PutText(f, &IFind::put_Text, text);
  PutText(*replaced_by.Get(), &office_hosts::IReplacement::put_Text, replacement);
  Ok(f.put_Forward(pc::VARIANT_TRUE));
  Ok(f.put_Wrap(office_hosts::kWdFindStop));
  Ok(f.put_Format(pc::VARIANT_FALSE));
  Ok(f.put_MatchCase(pc::VARIANT_FALSE));
  Ok(f.put_MatchWholeWord(pc::VARIANT_FALSE));
  Ok(f.put_MatchWildcards(pc::VARIANT_FALSE));
  Ok(f.put_MatchSoundsLike(pc::VARIANT_FALSE));
  Ok(f.put_MatchAllWordForms(pc::VARIANT_FALSE));
  return find;
}

}  // namespace vlmtrd
