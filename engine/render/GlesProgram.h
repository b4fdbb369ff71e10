// One linked OpenGL ES shader program and its uniform locations, looked up once by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector3.h"

namespace engine {

class GlesProgram {
 public:
  // What a program is made of: its name for log lines, its sources and the defines (lines such as
  // "#define SHADOWS") put after the version line before each source.
  struct Sources {
    std::string name;
    const char* vertex = nullptr;
    const char* fragment = nullptr;
    std::string defines;
  };

  // Compiles and links every program before asking how any went, so the GPU works on all of them
  // at once; all of them, in order, or none when one fails (each failure logged with the
  // compiler's messages).
  static std::optional<std::vector<GlesProgram>> BuildAll(const std::vector<Sources>& all);

  GlesProgram(GlesProgram&& other) noexcept;
  GlesProgram& operator=(GlesProgram&& other) noexcept;
  GlesProgram(const GlesProgram&) = delete;
  GlesProgram& operator=(const GlesProgram&) = delete;
  ~GlesProgram();

  void Use() const;
  // The uniform's location, -1 when the program has none of that name (the compiler may have
  // removed an unused one); setting -1 does nothing.
  int Location(const char* name);
  void Set(const char* name, const Matrix4& value);
  void Set(const char* name, Vector3 value);
  void Set(const char* name, Color value);
  void Set(const char* name, float value);
  void Set(const char* name, float x, float y);
  void SetSampler(const char* name, int unit);

 private:
  explicit GlesProgram(std::uint32_t id) : m_id(id) {}

  std::uint32_t m_id = 0;
  std::vector<std::pair<std::string, int>> m_locations;  // a handful per program: a list is quickest
};

}  // namespace engine
