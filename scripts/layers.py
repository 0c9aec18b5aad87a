#!/usr/bin/env python3
"""Fails when a source includes a header of a library that its target does not use, as the CMakeLists.txt files say.

A target may include its own folder, the libraries of its USES and of theirs in turn, the third-party libraries among
those USES, and those that it WRAPS itself; the header-only libraries need no line. A test's fixture stands for the
library that its folder mirrors. Checked are the libraries and programs of src/, the suites of tests/, the benchmarks of
bench/ and the level maker; what belongs to no such target (the resource builder, the mains of the tests and the
benchmarks, tests/support/) is not."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LISTS = ("src", "tools", "tests", "bench")

# Third-party headers by the name of their library in cmake/Dependencies.cmake. A header that is neither one of these
# nor the system's fails the check, so that a new library cannot slip in unnamed.
THIRD_PARTY = {
    "fmt/": "fmt", "spdlog/": "spdlog", "simdjson.h": "simdjson", "pugixml.hpp": "pugixml", "utf8proc.h": "utf8proc",
    "sqlite3.h": "sqlite", "openssl/": "openssl", "curl/": "curl", "httplib.h": "httplib", "SDL": "sdl",
    "ft2build.h": "glyphs", "hb.h": "glyphs", "hb-": "glyphs", "freetype/": "glyphs", "librsvg/": "rsvg",
    "cairo.h": "rsvg", "png.h": "png", "squish.h": "squish", "imgui": "imgui", "gtest/": "gtest", "gmock/": "gtest",
    "benchmark/": "benchmark",
}
HEADER_ONLY = ("glm/", "CLI/", "stb/", "tsl/")
SYSTEM = {
    "unistd.h", "fcntl.h", "signal.h", "spawn.h", "dlfcn.h", "link.h", "malloc.h", "cxxabi.h", "fnmatch.h",
    "ifaddrs.h", "pthread.h", "poll.h", "errno.h", "elf.h",
}
SYSTEM_FOLDERS = ("sys/", "net/", "netinet/", "arpa/", "linux/")


class Target:
    def __init__(self, name, base, folder=None, excepts=(), uses=(), wraps=()):
        self.name, self.base, self.folder = name, base, folder
        self.excepts, self.uses, self.wraps = list(excepts), list(uses), list(wraps)
        self.includes, self.sources, self.borrowed = [], [], []


def arguments(text):
    """Each command of a CMakeLists.txt as (name, words), with comments and ${...} words left out."""
    text = re.sub(r"#[^\n]*", "", text)
    for name, body in re.findall(r"(\w+)\s*\(([^()]*)\)", text):
        words = [word.replace("${PROJECT_SOURCE_DIR}", str(ROOT)) for word in body.split()]
        yield name, [word for word in words if "$" not in word and '"' not in word]


def sections(words, keywords):
    found, key = {"": []}, ""
    for word in words:
        if word in keywords:
            key = word
            found.setdefault(key, [])
        else:
            found[key].append(word)
    return found


def read_targets():
    targets = {}
    for list_dir in LISTS:
        base = ROOT / list_dir
        for command, words in arguments((base / "CMakeLists.txt").read_text()):
            if command in ("zovav_library", "zovav_tests") and len(words) >= 2:
                name = words[0] + ("_tests" if command == "zovav_tests" else "")
                part = sections(words[2:], {"HOT", "EXCEPT", "USES", "WRAPS", "NEEDS"})
                uses = part.get("USES", []) + (["test_main"] if command == "zovav_tests" else [])
                targets[name] = Target(name, base, words[1], part.get("EXCEPT", ()), uses, part.get("WRAPS", ()))
            elif command == "zovav_benchmarks" and words:
                targets[words[0] + "_bench"] = Target(words[0] + "_bench", base, words[0],
                                                      uses=["bench_main"] + sections(words[1:], {"USES"}).get("USES", []))
            elif command == "zovav_program" and words:
                part = sections(words[1:], {"USES"})
                target = targets.setdefault(words[0], Target(words[0], base))
                target.uses += part.get("USES", [])
                target.sources += [base / source for source in part[""]]
            elif command == "add_library" and words:
                targets.setdefault(words[0], Target(words[0], base))
            elif command == "target_link_libraries" and words and words[0] in targets:
                targets[words[0]].uses += [w for w in words[1:] if w not in ("PUBLIC", "PRIVATE", "INTERFACE")]
            elif command == "target_sources" and words and words[0] in targets:
                targets[words[0]].borrowed += [(base / w).with_suffix(".h") for w in words[1:] if w.endswith(".cpp")]
            elif command == "target_include_directories" and words and words[0] in targets:
                targets[words[0]].includes += [base / w for w in words[1:] if w not in ("PUBLIC", "PRIVATE")]
    return targets


def closure(targets, name, seen):
    if name not in seen:
        seen.add(name)
        for use in getattr(targets.get(name), "uses", ()):
            closure(targets, use, seen)
    return seen


def reach(targets, name):
    """What a target may include: the libraries its USES reach, the packages among them, what it WRAPS itself, and the
    headers of the sources that any of them compiles from another folder."""
    allowed = closure(targets, name, set())
    allowed.update("PkgConfig::" + wrap for wrap in targets[name].wraps)
    for library in list(allowed):
        allowed.update(getattr(targets.get(library), "borrowed", ()))
    return allowed


FOLDERS = {}


def owner(targets, path):
    """The target whose folder holds the path: the deepest folder, less the subfolders it leaves to others."""
    folders = FOLDERS
    if not folders:
        for target in targets.values():
            if target.folder is not None:
                folder = f"{target.base / target.folder}/"
                folders[folder] = (target, tuple(f"{folder}{e}/" for e in target.excepts))
    path = str(path)
    found = [(len(f), t) for f, (t, excepts) in folders.items() if path.startswith(f) and not path.startswith(excepts)]
    return max(found, key=lambda pair: pair[0])[1] if found else None


def package(header):
    for prefix, name in THIRD_PARTY.items():
        if header.startswith(prefix):
            return name
    if header.startswith(HEADER_ONLY) or header in SYSTEM or header.startswith(SYSTEM_FOLDERS):
        return ""
    if "." not in header and "/" not in header:  # the C++ library
        return ""
    return None


def main():
    targets = read_targets()
    programs = {source: target for target in targets.values() for source in target.sources}
    roots = [ROOT / "src", ROOT / "tests"] + [d for t in targets.values() for d in t.includes]
    failures, allowed_by = 0, {}
    for list_dir in LISTS:
        for path in sorted((ROOT / list_dir).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            target = programs.get(path) or owner(targets, path)
            if target is None:
                continue
            if target.name not in allowed_by:
                allowed_by[target.name] = reach(targets, target.name)
            allowed = allowed_by[target.name]
            for number, line in enumerate(path.read_text().splitlines(), 1):
                match = re.match(r'\s*#\s*include\s*([<"])([^>"]+)[>"]', line)
                if not match:
                    continue
                kind, header = match.groups()
                problem = None
                if kind == "<":
                    name = package(header)
                    if name is None:
                        problem = f"{header}, a header of no library this check knows"
                    elif name and "PkgConfig::" + name not in allowed:
                        problem = f"<{header}> of {name}"
                else:
                    found = next((r / header for r in [path.parent] + roots if (r / header).is_file()), None)
                    if found is None:
                        continue  # generated during the build
                    if found in allowed:
                        continue
                    if found.is_relative_to(ROOT / "tests"):  # a fixture stands for the library it tests
                        mirror = owner(targets, ROOT / "src" / found.relative_to(ROOT / "tests"))
                        other = mirror if mirror is not None else owner(targets, found)
                    else:
                        other = owner(targets, found)
                    if other is not None and other.name not in allowed and other is not target:
                        problem = f"\"{header}\" of {other.name}"
                if problem:
                    print(f"{path.relative_to(ROOT)}:{number}: {target.name} may not include {problem}",
                          file=sys.stderr)
                    failures += 1
    if failures:
        print(f"{failures} includes break the layers of the CMakeLists.txt files", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
