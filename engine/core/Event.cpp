// Events: data-set bindings and code listeners.
#include "engine/core/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace engine {

// Raises an event by running its data-set bindings and then its code listeners with the same
// runtime argument. A binding is resolved afresh on each raise: target, operation by name, then
// argument conversion. Failing at one of these steps skips that binding alone.
void Event::Invoke() { Invoke(Argument{}); }

void Event::Invoke(const Argument& runtimeArgument) {
  // By index: a bound operation may add bindings or listeners to this very event.
  for (size_t i = 0; i < m_bindings.size(); ++i) CallBinding(m_bindings[i], runtimeArgument);
  for (size_t i = 0; i < m_listeners.size(); ++i) {
    // Held as a copy because the listener may add to or clear the list, which would otherwise
    // destroy the function while it runs.
    Listener listener = m_listeners[i];
    listener(runtimeArgument);
  }
}

void Event::CallBinding(EventBinding& binding, const Argument& runtimeArgument) {
  Component* target = binding.target.Get();
  if (target == nullptr) {
    // One flag serves all three failures, so a binding that has warned stays quiet if it later
    // fails for another reason.
    if (!binding.warned) Log::Warning("Event binding to ", binding.operation, " skipped: its target is missing");
    binding.warned = true;
    return;
  }
  const OperationInfo* operation = target->GetTypeInfo().FindOperation(binding.operation);
  if (operation == nullptr) {
    if (!binding.warned) {
      Log::Warning("Event binding skipped: ", target, " has no operation \"", binding.operation, "\"");
    }
    binding.warned = true;
    return;
  }
  // The binding's own argument wins: with a constant 5, a raise with 9 still passes 5.
  const bool constant = !std::holds_alternative<std::monostate>(binding.argument);
  Argument converted;
  if (!ConvertArgument(constant ? binding.argument : runtimeArgument, operation->argument, converted)) {
    if (!binding.warned) {
      Log::Warning("Event binding skipped: ", target, ".", binding.operation, " takes ",
                   ArgumentKindName(operation->argument), ", not the argument given");
    }
    binding.warned = true;
    return;
  }
  operation->call(*target, converted);
}

}  // namespace engine
