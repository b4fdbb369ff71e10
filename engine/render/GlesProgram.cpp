// Shader compiling, linking and uniforms on OpenGL ES 3.0 / WebGL2.
#include "engine/render/GlesProgram.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GLuint Compile(GLenum stage, const std::string& source, const std::string& name) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    Log::Warning("Renderer: the ", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", " shader of ", name,
                 " did not compile: ", InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

std::optional<GlesProgram> GlesProgram::Build(const std::string& name, const char* vertexSource,
                                              const char* fragmentSource, const std::string& defines) {
  const std::string header = "#version 300 es\n" + defines + "\n";
  const GLuint vertex = Compile(GL_VERTEX_SHADER, header + vertexSource, name);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, header + fragmentSource, name);
  if (vertex == 0 || fragment == 0) {
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
    return std::nullopt;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    Log::Warning("Renderer: the shaders of ", name, " did not link: ", InfoLog(program, true));
    glDeleteProgram(program);
    return std::nullopt;
  }
  return GlesProgram(program);
}

GlesProgram::GlesProgram(GlesProgram&& other) noexcept
    : m_id(std::exchange(other.m_id, 0)), m_locations(std::move(other.m_locations)) {}

GlesProgram& GlesProgram::operator=(GlesProgram&& other) noexcept {
  if (this != &other) {
    if (m_id != 0) glDeleteProgram(m_id);
    m_id = std::exchange(other.m_id, 0);
    m_locations = std::move(other.m_locations);
  }
  return *this;
}

GlesProgram::~GlesProgram() {
  if (m_id != 0) glDeleteProgram(m_id);
}

void GlesProgram::Use() const { glUseProgram(m_id); }

int GlesProgram::Location(const char* name) {
  for (const auto& [known, location] : m_locations) {
    if (known == name) return location;
  }
  const int location = glGetUniformLocation(m_id, name);
  m_locations.emplace_back(name, location);
  return location;
}

void GlesProgram::Set(const char* name, const Matrix4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, value.m);
}

void GlesProgram::Set(const char* name, Vector3 value) {
  glUniform3f(Location(name), value.x, value.y, value.z);
}

void GlesProgram::Set(const char* name, Color value) {
  glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void GlesProgram::Set(const char* name, float value) { glUniform1f(Location(name), value); }

void GlesProgram::Set(const char* name, float x, float y) { glUniform2f(Location(name), x, y); }

void GlesProgram::SetSampler(const char* name, int unit) { glUniform1i(Location(name), unit); }

}  // namespace engine
