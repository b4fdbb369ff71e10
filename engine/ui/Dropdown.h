// A dropdown: a list of option texts of which one (the value, an index) is shown; a click or a
// submit opens the list, where the pointer or the arrow keys and submit choose an entry.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Selectable.h"

namespace engine {

class UiTypeRegistrar;

class Text;

class Dropdown : public Selectable {
 public:
  // Scene-set: the label showing the chosen option.
  Ref<Text> captionText;
  // Raised with the new index (an int) whenever the value changes.
  Event onValueChanged;

  const std::vector<std::string>& Options() const { return m_options; }
  void SetOptions(std::vector<std::string> options);
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions();

  int Value() const { return m_value; }
  // Limits the index to the options and raises onValueChanged when it changes.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // Writes the chosen option's text into the caption (empty when there are no options).
  void RefreshShownValue();

  // Opens the list with the chosen option highlighted, or closes it.
  void Show();
  void Hide();
  bool IsExpanded() const { return m_expanded; }
  int HighlightedIndex() const { return m_highlighted; }
  // Entry i of the open list, in the dropdown's local space: the list hangs below the dropdown,
  // each entry as large as the dropdown itself.
  Rect ItemRect(int index) const;
  // The entry of the open list under the screen point, or -1.
  int ItemAt(Vector2 screenPoint) const;
  // Takes entry i as the value and closes the list.
  void ChooseItem(int index);

  void OnPointerClick() override;
  void OnSubmit() override;
  void OnCancel() override { Hide(); }
  // While open, up and down move the highlight through the list.
  bool OnMove(MoveDirection move) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  friend class UiTypeRegistrar;  // registers the private scene-set fields

  int Limit(int index) const;
  void Set(int index, bool notify);

  std::vector<std::string> m_options;
  int m_value = 0;
  bool m_expanded = false;
  int m_highlighted = 0;
};

}  // namespace engine
