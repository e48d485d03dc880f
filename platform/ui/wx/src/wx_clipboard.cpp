// The desktop's clipboard: UTF-8 text there, Windows-1252 here; pictures
// as PNG bytes here, bitmaps there.
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "wx_parts.h"

namespace platform::ui::wx {

// Bytes that do not open with the 8-byte PNG signature are refused before the decoder sees them,
// and the log is muted for the call, so a corrupt file only gives false.
bool ImageFromPng(std::string_view png, wxImage* image) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (png.substr(0, kSignature.size()) != kSignature) return false;
  wxMemoryInputStream in(png.data(), png.size());
  wxLogNull quiet;  // a broken picture is an answer, not a message
  return image->LoadFile(in, wxBITMAP_TYPE_PNG) && image->IsOk();
}

// The lock opens the clipboard for this scope and closes it on return. False when it cannot be
// opened, holds no Unicode text or the read fails, with `text` untouched.
bool Clipboard::GetText(std::string* text) {
  wxClipboardLocker lock;
  if (!lock || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) return false;
  wxTextDataObject data;
  if (!wxTheClipboard->GetData(data)) return false;
  *text = FromWx(data.GetText());
  return true;
}

bool Clipboard::SetText(std::string_view text) {
  wxClipboardLocker lock;
  return !!lock && wxTheClipboard->SetData(new wxTextDataObject(ToWx(text)));
}

// The clipboard's bitmap is encoded again as PNG in memory, and the bytes are copied out at the
// stream's size.
bool Clipboard::GetPicture(std::string* png) {
  wxClipboardLocker lock;
  if (!lock || !wxTheClipboard->IsSupported(wxDF_BITMAP)) return false;
  wxBitmapDataObject data;
  if (!wxTheClipboard->GetData(data) || !data.GetBitmap().IsOk()) return false;
  wxMemoryOutputStream out;
  if (!data.GetBitmap().ConvertToImage().SaveFile(out, wxBITMAP_TYPE_PNG)) return false;
  png->resize(out.GetSize());
  out.CopyTo(png->data(), png->size());
  return true;
}

// The PNG is decoded before the clipboard is opened, so bytes that are not a PNG leave the
// clipboard as it was.
bool Clipboard::SetPicture(std::string_view png) {
  wxImage image;
  if (!ImageFromPng(png, &image)) return false;
  wxClipboardLocker lock;
  return !!lock && wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(image)));
}

}  // namespace platform::ui::wx
