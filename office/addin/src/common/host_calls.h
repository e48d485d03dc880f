// The hosts' members as the add-in's routines call them: an object asked
// for one of its interfaces, and texts read and written through a member,
// each failure thrown as AutomationError (automation_error.h; engine_calls.h
// for the engine).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/engine_calls.h"
#include "platform/component/bstr.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

// `object` through the interface T; the missing-object error when it does
// not answer T.
template <class T>
ComPtr<T> HostAs(IUnknown* object) {
  ComPtr<T> typed;
  if (object == nullptr ||
      platform::component::Failed(object->QueryInterface(T::kIid, typed.PutVoid()))) {
    ThrowNoObject();
  }
  return typed;
}

// `object` as a T; none when it is null or answers no T.
template <class T>
ComPtr<T> As(IUnknown* object) {
  ComPtr<T> typed;
  if (object != nullptr &&
      platform::component::Failed(object->QueryInterface(T::kIid, typed.PutVoid()))) {
    typed.Reset();
  }
  return typed;
}

// The text a member gives through an [out] BSTR (freed either way), or the
// member's failure thrown.
template <class Call>
std::string HostText(Call call) {
  platform::component::BSTR text = nullptr;
  const HRESULT hr = call(&text);
  std::string out = TakeText(text);
  Ok(hr);
  return out;
}

// Gives `text` to a member that takes a BSTR; its failure thrown.
template <class Object>
void PutText(Object& object, HRESULT (Object::*member)(platform::component::BSTR),
             std::string_view text) {
  Ok((object.*member)(platform::component::Bstr::FromAnsi(text).Get()));
}

// Item `index` (from 1) of a host collection; the failure thrown, also for
// a member that gave nothing.
template <class Item, class Collection>
ComPtr<Item> ItemOf(Collection& collection, int32_t index) {
  ComPtr<Item> item;
  Ok(collection.Item(index, item.Put()));
  return ComPtr<Item>(Present(item.Get()));
}

// A collection's count, negative counts taken for none; the failure thrown.
template <class Collection>
int32_t CountOf(Collection& collection) {
  int32_t count = 0;
  Ok(collection.get_Count(&count));
  return count < 0 ? 0 : count;
}

// A member that gives an object: the object, the failure thrown, also for
// a member that gave nothing.
template <class T, class Get>
ComPtr<T> ObjectOf(Get get) {
  ComPtr<T> object;
  Ok(get(object.Put()));
  return ComPtr<T>(Present(object.Get()));
}

}  // namespace vlmtrd
