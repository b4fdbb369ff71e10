#!/usr/bin/env python3
"""The tree's layering, checked on every run of the suite.

Rules (each named in the failure it prints):
  engine-includes-up    engine/ includes nothing of game/ or apps/
  game-platform-header  game/ includes no SDL, GL, OpenAL, SQLite or emscripten header
  app-includes-app      an app (a folder of apps/ that builds a program) uses no other app's files
  game-folder-cycle     the game folders' includes form no cycle
  game-library-cycle    the game folders' libraries, as their CMake files declare them, form no cycle
  platform-call         SDL and emscripten headers and calls stay in the engine's backends
  world-keyed-table     no engine module keeps a static table keyed by World*
  game-look-in-render   no game piece's model or colour name appears in engine/render

Usage: include_check.py ROOT       checks the tree at ROOT
       include_check.py --planted  plants each fault in a temporary tree and expects it caught
"""

import os
import re
import sys
import tempfile

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
BACKENDS = ("engine/platform/", "engine/render/", "engine/audio/", "engine/prefs/", "engine/video/")

PLATFORM_HEADER = re.compile(r'#\s*include\s*[<"](SDL|GL/|GLES|EGL/|KHR/|AL/|sqlite3|emscripten)')
SDL_OR_WEB_HEADER = re.compile(r'#\s*include\s*[<"](SDL|emscripten)')
SDL_OR_WEB_CALL = re.compile(r"\b(SDL_[A-Za-z0-9_]+|emscripten_[a-z0-9_]+|EM_ASM[A-Z_]*|EM_JS)\s*\(")
INCLUDE = re.compile(r'#\s*include\s*["<]([^">]+)[">]')
STATIC_CONTAINER = re.compile(r"\bstatic\s+(?:(?:inline|const|thread_local)\s+)*(?:std::)?\w+\s*<(?P<args>[^;{]*)>\s*"
                              r"(?P<name>\w+)\s*[;{(=]")
STRUCT = re.compile(r"\b(?:struct|class)\s+(?P<name>\w+)\s*\{(?P<body>[^{}]*)\}", re.S)
WORLD_POINTER = re.compile(r"\bWorld\s*\*")

PIECE_NAMES = ("Node Link Goal Agent Guard Walker Spinner Interceptor Marksman Door KeyDoor LockDoor "
               "DoorFrame Key Briefcase Lockpick Timer Rifle SniperRay CompassArrow SecurityCamera "
               "ViewCone Terminal HintMarker").split()
PIECE_LOOK = re.compile(r'"(%s)"|\bBuild(%s)Model\b|\bk(Agent|Enemy|Goal|Key|Lock|Hint|Surveillance)\b' %
                        ("|".join(PIECE_NAMES), "|".join(PIECE_NAMES)))


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def files_under(root, top, suffixes=SOURCE_SUFFIXES):
    base = os.path.join(root, top)
    for folder, dirs, names in os.walk(base):
        dirs.sort()
        for name in sorted(names):
            if name.endswith(suffixes):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, root).replace(os.sep, "/"), open(path, encoding="utf-8").read()


def lines_matching(text, pattern):
    for number, line in enumerate(text.splitlines(), 1):
        found = pattern.search(line)
        if found:
            yield number, found


def check_engine_includes_up(root):
    for path, text in files_under(root, "engine"):
        for number, found in lines_matching(text, INCLUDE):
            if found.group(1).startswith(("game/", "apps/")):
                yield "engine-includes-up", path, number, found.group(1)


def check_game_platform_headers(root):
    for path, text in files_under(root, "game"):
        for number, found in lines_matching(text, PLATFORM_HEADER):
            yield "game-platform-header", path, number, found.group(0)


def app_folders(root):
    base = os.path.join(root, "apps")
    if not os.path.isdir(base):
        return []
    apps = []
    for name in sorted(os.listdir(base)):
        cmake = os.path.join(base, name, "CMakeLists.txt")
        if os.path.isfile(cmake) and "add_executable" in open(cmake, encoding="utf-8").read():
            apps.append(name)
    return apps


def check_app_includes_app(root):
    apps = app_folders(root)
    for app in apps:
        others = [other for other in apps if other != app]
        for path, text in files_under(root, "apps/" + app, SOURCE_SUFFIXES + ("CMakeLists.txt", ".cmake")):
            for number, line in enumerate(text.splitlines(), 1):
                for other in others:
                    found = re.search(r"(?:apps|\.\.)/%s/[\w./]*" % re.escape(other), line)
                    if found:
                        yield "app-includes-app", path, number, found.group(0)


def check_game_folder_cycle(root):
    edges = {}  # (from folder, to folder) -> [(path, line, include)]
    for path, text in files_under(root, "game"):
        folder = path.split("/")[1]
        for number, found in lines_matching(text, INCLUDE):
            target = found.group(1).split("/")
            if target[0] == "game" and len(target) > 2 and target[1] != folder:
                edges.setdefault((folder, target[1]), []).append((path, number, found.group(1)))
    return cycle_faults("game-folder-cycle", edges)


def check_game_library_cycle(root):
    edges = {}  # (from folder, to folder) -> [(path, line, library)]
    base = os.path.join(root, "game")
    folders = sorted(os.listdir(base)) if os.path.isdir(base) else []
    for folder in folders:
        cmake = os.path.join(base, folder, "CMakeLists.txt")
        if not os.path.isfile(cmake):
            continue
        path = "game/%s/CMakeLists.txt" % folder
        for number, line in enumerate(open(cmake, encoding="utf-8").read().splitlines(), 1):
            for library in re.findall(r"\bsidestep_(\w+)", line):
                if library != folder and library in folders:
                    edges.setdefault((folder, library), []).append((path, number, "sidestep_" + library))
    return cycle_faults("game-library-cycle", edges)


def cycle_faults(rule, edges):
    """The uses that make up a cycle of the folder graph."""
    for component in strongly_connected(edges):
        if len(component) < 2:
            continue
        for (source, target), uses in sorted(edges.items()):
            if source in component and target in component:
                for path, number, what in uses:
                    yield rule, path, number, "%s (cycle: %s)" % (what, " ".join(sorted(component)))


def strongly_connected(edges):
    """Tarjan's components of the folder graph."""
    graph = {}
    for source, target in edges:
        graph.setdefault(source, set()).add(target)
        graph.setdefault(target, set())
    index, low, stack, on_stack, components = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for successor in sorted(graph[node]):
            if successor not in index:
                visit(successor)
                low[node] = min(low[node], low[successor])
            elif successor in on_stack:
                low[node] = min(low[node], index[successor])
        if low[node] == index[node]:
            component = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.add(member)
                if member == node:
                    break
            components.append(component)

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return components


def check_platform_calls(root):
    for top in ("engine", "game", "apps", "tools"):
        for path, text in files_under(root, top):
            if path.startswith(BACKENDS):
                continue
            for number, found in lines_matching(text, SDL_OR_WEB_HEADER):
                yield "platform-call", path, number, found.group(0)
            for number, found in lines_matching(strip_comments(text), SDL_OR_WEB_CALL):
                yield "platform-call", path, number, found.group(1)


def check_world_keyed_tables(root):
    for path, text in files_under(root, "engine"):
        code = strip_comments(text)
        world_structs = {m.group("name") for m in STRUCT.finditer(code) if WORLD_POINTER.search(m.group("body"))}
        for number, line in enumerate(code.splitlines(), 1):
            found = STATIC_CONTAINER.search(line)
            if not found:
                continue
            args = found.group("args")
            if WORLD_POINTER.search(args) or any(re.search(r"\b%s\b" % s, args) for s in world_structs):
                yield "world-keyed-table", path, number, found.group("name")


def check_game_look_in_render(root):
    for path, text in files_under(root, "engine/render"):
        for number, line in enumerate(strip_comments(text).splitlines(), 1):
            for found in PIECE_LOOK.finditer(line):
                yield "game-look-in-render", path, number, found.group(0)


CHECKS = (check_engine_includes_up, check_game_platform_headers, check_app_includes_app, check_game_folder_cycle,
          check_game_library_cycle, check_platform_calls, check_world_keyed_tables, check_game_look_in_render)


def run(root):
    """Every fault in the tree at root, as (rule, path, line, what)."""
    return [fault for check in CHECKS for fault in check(root)]


def check_tree(root):
    faults = run(root)
    for rule, path, number, what in faults:
        print("FAULT %s: %s:%d: %s" % (rule, path, number, what))
    print("%d faults" % len(faults))
    return 0 if not faults else 1


# A clean little tree, then one planted fault per rule: (rule, file, text added to it).
CLEAN_TREE = {
    "engine/core/Thing.h": '#pragma once\n#include "engine/math/Vector.h"\n',
    "engine/render/Mesh.cpp": '#include <GLES3/gl3.h>\n// draws the agent\nvoid Draw() { glDraw(); }\n',
    "engine/platform/Window.cpp": '#include <SDL.h>\nvoid Open() { SDL_Init(0); }\n',
    "engine/input/Input.cpp": "struct Binding { int key; };\nstatic std::vector<Binding> bindings;\n",
    "game/board/Board.h": '#pragma once\n#include "engine/core/Thing.h"\n',
    "game/board/CMakeLists.txt": "sidestep_module(board DEPS sidestep_core)\n",
    "game/enemies/CMakeLists.txt": "sidestep_module(enemies DEPS sidestep_board)\n",
    "game/aids/CMakeLists.txt": "sidestep_module(aids DEPS sidestep_board sidestep_enemies)\n",
    "game/enemies/Guard.h": '#pragma once\n#include "game/board/Board.h"\n',
    "game/aids/Hints.h": '#pragma once\n#include "game/board/Board.h"\n#include "game/enemies/Guard.h"\n',
    "apps/desk/CMakeLists.txt": "add_executable(desk main.cpp)\n",
    "apps/desk/main.cpp": '#include "apps/common/Options.h"\n#include "game/aids/Hints.h"\n',
    "apps/web/CMakeLists.txt": "add_executable(web main.cpp)\n",
    "apps/web/main.cpp": '#include "apps/common/Options.h"\n',
    "apps/common/CMakeLists.txt": "add_library(common Options.cpp)\n",
    "apps/common/Options.h": "#pragma once\n",
}
PLANTED = [
    ("engine-includes-up", "engine/core/Thing.h", '#include "game/board/Board.h"\n'),
    ("engine-includes-up", "engine/core/Thing.h", '#include "apps/common/Options.h"\n'),
    ("engine-includes-up", "engine/core/Thing.h", "#include <game/board/Board.h>\n"),
    ("game-platform-header", "game/board/Board.h", "#include <SDL2/SDL.h>\n"),
    ("game-platform-header", "game/board/Board.h", "#include <GLES3/gl3.h>\n"),
    ("game-platform-header", "game/board/Board.h", "#include <sqlite3.h>\n"),
    ("game-platform-header", "game/board/Board.h", "#include <emscripten/html5.h>\n"),
    ("app-includes-app", "apps/web/main.cpp", '#include "apps/desk/Window.h"\n'),
    ("app-includes-app", "apps/web/main.cpp", '#include "../desk/Window.h"\n'),
    ("app-includes-app", "apps/web/CMakeLists.txt", "target_sources(web PRIVATE ../../apps/desk/Window.cpp)\n"),
    ("game-folder-cycle", "game/board/Board.h", '#include "game/enemies/Guard.h"\n'),
    ("game-folder-cycle", "game/enemies/Guard.h", '#include "game/aids/Hints.h"\n'),
    ("game-library-cycle", "game/enemies/CMakeLists.txt", "target_link_libraries(sidestep_enemies PUBLIC\n  sidestep_aids)\n"),
    ("platform-call", "apps/desk/main.cpp", "void Quit() { SDL_Quit(); }\n"),
    ("platform-call", "engine/core/Thing.h", "inline void Loop() { emscripten_set_main_loop(0, 0, 1); }\n"),
    ("platform-call", "game/aids/Hints.h", 'inline void Say() { EM_ASM(console.log("x")); }\n'),
    ("platform-call", "apps/desk/main.cpp", "#include <SDL.h>\n"),
    ("world-keyed-table", "engine/input/Input.cpp", "static std::unordered_map<const World*, int> inputs;\n"),
    ("world-keyed-table", "engine/input/Input.cpp",
     "struct Entry { World* world; int value; };\nstatic std::vector<Entry> entries;\n"),
    ("world-keyed-table", "engine/input/Input.h", "class Input {\n  static inline std::map<World*, Input*> s_inputs;\n};\n"),
    ("game-look-in-render", "engine/render/Mesh.cpp", 'const char* kName = "Marksman";\n'),
    ("game-look-in-render", "engine/render/Mesh.cpp", "MeshData BuildGuardModel();\n"),
    ("game-look-in-render", "engine/render/Mesh.cpp", "constexpr Color kAgent{0, 0, 1, 1};\n"),
]


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)


def check_planted():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, CLEAN_TREE)
        faults = run(root)
        if faults:
            failures.append("the clean tree reports %s" % faults)
    for rule, path, text in PLANTED:
        with tempfile.TemporaryDirectory() as root:
            files = dict(CLEAN_TREE)
            files[path] = files.get(path, "") + text
            write_tree(root, files)
            rules = {fault[0] for fault in run(root)}
            if rule not in rules:
                failures.append("%r planted in %s: expected %s, got %s" % (text.strip(), path, rule, sorted(rules)))
    for failure in failures:
        print("FAIL " + failure)
    print("%d planted faults, %d not caught as planted" % (len(PLANTED), len(failures)))
    return 0 if not failures else 1


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "--planted":
        sys.exit(check_planted())
    if len(sys.argv) == 2:
        sys.exit(check_tree(sys.argv[1]))
    print(__doc__)
    sys.exit(2)
