// Events: lists of bindings (target component, operation name, optional constant argument) that
// scene data sets, plus listeners that code adds. Raising an event with neither does nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

struct EventBinding {
  Ref<Component> target;
  std::string operation;
  // A constant argument; when it holds none, the runtime argument of the raise is passed on.
  Argument argument;
  bool warned = false;  // a broken binding warns once, then is skipped quietly
};

class Event {
 public:
  using Listener = std::function<void(const Argument&)>;

  // Calls every binding, then every listener, in the order they were added.
  void Invoke();
  void Invoke(const Argument& runtimeArgument);

  void AddBinding(EventBinding binding) { m_bindings.push_back(std::move(binding)); }
  void AddListener(Listener listener) { m_listeners.push_back(std::move(listener)); }
  void RemoveAllListeners() { m_listeners.clear(); }
  void Clear() {
    m_bindings.clear();
    m_listeners.clear();
  }

  const std::vector<EventBinding>& Bindings() const { return m_bindings; }
  std::vector<EventBinding>& Bindings() { return m_bindings; }
  size_t ListenerCount() const { return m_listeners.size(); }

 private:
  void CallBinding(EventBinding& binding, const Argument& runtimeArgument);

  std::vector<EventBinding> m_bindings;
  std::vector<Listener> m_listeners;  // runtime only: never saved, never copied with a template
};

}  // namespace engine
