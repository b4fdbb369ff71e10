// Ref<T>: a reference to an object, a transform or a component (T may be incomplete where a Ref
// is only declared) that reads as none once its target
// is destroyed. Every reference that outlives a call is held as a Ref.
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/HandleTable.h"
#include "engine/core/LogText.h"

namespace engine {

class Object;
class Transform;
class Component;

namespace detail {
HandleId HandleOf(const Object* object);
HandleId HandleOf(const Component* component);
Transform* TransformOfObject(void* object);
}  // namespace detail

template <class T>
class Ref {
  // A transform reference is held through its object's handle.
  static constexpr bool kIsTransform = std::is_same_v<std::remove_const_t<T>, Transform>;

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const {
    void* target = HandleTable::Instance().Resolve(m_id);
    if constexpr (kIsTransform) {
      return target ? detail::TransformOfObject(target) : nullptr;
    } else if constexpr (std::is_same_v<std::remove_const_t<T>, Object>) {
      return static_cast<T*>(target);
    } else {
      return static_cast<T*>(static_cast<Component*>(target));
    }
  }
  void Reset(T* target = nullptr) {
    if (target == nullptr) {
      m_id = {};
    } else if constexpr (kIsTransform) {
      m_id = detail::HandleOf(&target->GetObject());
    } else {
      m_id = detail::HandleOf(target);
    }
  }

  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsNone() const { return Get() == nullptr; }
  // Two references are equal when they name the same live target (both none also counts).
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  HandleId m_id;
};

template <class T>
std::string LogText(const Ref<T>& ref) {
  if constexpr (std::is_same_v<std::remove_const_t<T>, Transform>) {
    return LogText(static_cast<const Object*>(ref ? &ref->GetObject() : nullptr));
  } else {
    return LogText(static_cast<const std::remove_const_t<T>*>(ref.Get()));
  }
}

}  // namespace engine
