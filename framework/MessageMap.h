// Message tables: a window class lists, in its constructor, which handler
// answers which message or which (control id, notification code) pair.
// Everything not listed gets the default handling of the window kind.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace fw {

class MessageMap {
 public:
  // Handler of a raw message; its value is the message's result, or nothing
  // to let the default handling run as well (after the handler).
  using MessageHandler = std::function<std::optional<LRESULT>(WPARAM, LPARAM)>;
  using CommandHandler = std::function<void()>;
  using DrawItemHandler = std::function<void(const DRAWITEMSTRUCT&)>;

  void OnMessage(UINT msg, MessageHandler h) { messages_[msg] = std::move(h); }
  void OnCommand(int id, int code, CommandHandler h) { commands_[{id, code}] = std::move(h); }
  void OnClick(int id, CommandHandler h) { OnCommand(id, BN_CLICKED, std::move(h)); }
  void OnDrawItem(int id, DrawItemHandler h) { drawItems_[id] = std::move(h); }

  // Member-function forms, so that tables read `OnClick(1003, &CPage::OnFind)`.
  template <class T, class R>
  void OnMessage(UINT msg, R (T::*fn)(WPARAM, LPARAM)) {
    T* self = static_cast<T*>(this);
    OnMessage(msg, [self, fn](WPARAM w, LPARAM l) -> std::optional<LRESULT> { return (self->*fn)(w, l); });
  }
  template <class T>
  void OnCommand(int id, int code, void (T::*fn)()) {
    T* self = static_cast<T*>(this);
    OnCommand(id, code, [self, fn] { (self->*fn)(); });
  }
  template <class T>
  void OnClick(int id, void (T::*fn)()) {
    OnCommand(id, BN_CLICKED, fn);
  }
  template <class T>
  void OnDrawItem(int id, void (T::*fn)(const DRAWITEMSTRUCT&)) {
    T* self = static_cast<T*>(this);
    OnDrawItem(id, [self, fn](const DRAWITEMSTRUCT& d) { (self->*fn)(d); });
  }

 protected:
  MessageMap() = default;
  ~MessageMap() = default;
  MessageMap(const MessageMap&) = delete;
  MessageMap& operator=(const MessageMap&) = delete;

  // The result of the listed handler, or nothing when the table has none.
  // Exceptions stop here: they never cross a window procedure.
  std::optional<LRESULT> Dispatch(UINT msg, WPARAM w, LPARAM l);

 private:
  std::map<UINT, MessageHandler> messages_;
  std::map<std::pair<int, int>, CommandHandler> commands_;
  std::map<int, DrawItemHandler> drawItems_;
};

}  // namespace fw
