// Shader compiling, linking and uniforms on OpenGL ES 3.0 / WebGL2.
#include "engine/render/GlesProgram.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Builds shader programs in two passes and then serves as the owner of each linked program.
// BuildAll first calls Start on every source set, which only issues compile and link commands, and
// then Finish, which waits for each result and logs failures. A GlesProgram holds one program id,
// passes it on when moved and deletes it at the end. Its setters look uniforms up through
// Location, which remembers them by name.
std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed byte is kept, so an empty log still reads as an empty string.
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GLuint Compile(GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  return shader;
}

// Logs the stage's compiler messages when it did not compile; asked only after a failed link, as
// each question waits for the GPU.
void LogCompileFailure(GLuint shader, const char* stage, const std::string& name) {
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    Log::Warning("Renderer: the ", stage, " shader of ", name, " did not compile: ", InfoLog(shader, false));
  }
}

// A program whose shaders are compiled and linked, or on their way; nothing is asked of the GPU.
struct PendingProgram {
  GLuint program = 0;
  GLuint vertex = 0;
  GLuint fragment = 0;
};

PendingProgram Start(const GlesProgram::Sources& sources) {
  // GLSL ES wants the version directive on the first line, so the defines follow it and the
  // sources must not carry a version of their own.
  const std::string header = "#version 300 es\n" + sources.defines + "\n";
  PendingProgram pending;
  pending.vertex = Compile(GL_VERTEX_SHADER, header + sources.vertex);
  pending.fragment = Compile(GL_FRAGMENT_SHADER, header + sources.fragment);
  pending.program = glCreateProgram();
  glAttachShader(pending.program, pending.vertex);
  glAttachShader(pending.program, pending.fragment);
  // A stage that failed to compile makes the link fail too, so Finish needs to ask for the link
  // status alone.
  glLinkProgram(pending.program);
  return pending;
}

// The linked program's id, or 0 after logging why it failed; the shaders go either way.
GLuint Finish(const PendingProgram& pending, const std::string& name) {
  GLint ok = GL_FALSE;
  glGetProgramiv(pending.program, GL_LINK_STATUS, &ok);
  GLuint program = pending.program;
  if (ok != GL_TRUE) {
    LogCompileFailure(pending.vertex, "vertex", name);
    LogCompileFailure(pending.fragment, "fragment", name);
    Log::Warning("Renderer: the shaders of ", name, " did not link: ", InfoLog(pending.program, true));
    glDeleteProgram(pending.program);
    program = 0;
  }
  // A shader still attached to a live program is only marked here, and goes when that program is
  // deleted.
  glDeleteShader(pending.vertex);
  glDeleteShader(pending.fragment);
  return program;
}

}  // namespace

std::optional<std::vector<GlesProgram>> GlesProgram::BuildAll(const std::vector<Sources>& all) {
  std::vector<PendingProgram> pending;
  pending.reserve(all.size());
  // Everything is started before anything is queried, so the driver may work on several programs
  // at once; finishing each one here would make them wait in turn.
  for (const Sources& sources : all) pending.push_back(Start(sources));
  std::vector<GlesProgram> programs;
  programs.reserve(all.size());
  bool failed = false;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const GLuint program = Finish(pending[i], all[i].name);
    // The loop carries on after a failure, so every broken program is logged and all shaders are
    // released.
    if (program == 0) failed = true;
    programs.push_back(GlesProgram(program));
  }
  // Returning nothing destroys the vector, which deletes the programs that did link.
  if (failed) return std::nullopt;
  return programs;
}

// The source is left with id 0, so its destructor does not delete the program that moved here.
GlesProgram::GlesProgram(GlesProgram&& other) noexcept
    : m_id(std::exchange(other.m_id, 0)), m_locations(std::move(other.m_locations)) {}

GlesProgram& GlesProgram::operator=(GlesProgram&& other) noexcept {
  // Without this test, moving an object onto itself would delete its own program.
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
  // A name the program does not use gives -1, which is remembered as well; GL ignores values set
  // at -1.
  const int location = glGetUniformLocation(m_id, name);
  m_locations.emplace_back(name, location);
  return location;
}

void GlesProgram::Set(const char* name, const Matrix4& value) {
  // Like all the setters, this writes to the program in use, so Use must be called first.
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

// The value is a texture unit's index, such as 0 or 1, not a texture id.
void GlesProgram::SetSampler(const char* name, int unit) { glUniform1i(Location(name), unit); }

}  // namespace engine
