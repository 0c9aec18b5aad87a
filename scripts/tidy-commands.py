#!/usr/bin/env python3
"""Writes a compile database that clang-tidy can read, from the one that CMake exported for a GCC build.

    tidy-commands.py FROM_DIR TO_DIR

Keeps our own sources once each, and drops the precompiled header, the flags that only GCC knows and -Werror, so that
every file is read with just the includes it names."""
import json
import shlex
import sys
from pathlib import Path

GCC_ONLY = {"-fpch-preprocess", "-Winvalid-pch", "-Wno-restrict", "-Wno-maybe-uninitialized", "-Wno-stringop-overflow",
            "-Wno-stringop-overread"}
# clang-tidy makes warnings errors itself, after NOLINT has had its say; the compiler's own -Werror would not let it.
DROPPED = GCC_ONLY | {"-Werror"}
FOLDERS = ("src", "tests", "tools")


def main(source: Path, target: Path) -> None:
    root = Path(__file__).resolve().parent.parent
    commands, seen = [], set()
    for entry in json.loads((source / "compile_commands.json").read_text()):
        file = Path(entry["file"])
        if file in seen or not file.is_relative_to(root) or file.relative_to(root).parts[0] not in FOLDERS:
            continue
        seen.add(file)
        arguments, words = [], iter(shlex.split(entry["command"]))
        for word in words:
            if word == "-include":
                next(words)
            elif word not in DROPPED:
                arguments.append(word)
        commands.append({"directory": entry["directory"], "file": str(file), "arguments": arguments})
    target.mkdir(parents=True, exist_ok=True)
    # Replaced at once, so that a clang-tidy still running never reads half a file.
    written = target / "compile_commands.json.new"
    written.write_text(json.dumps(commands, indent=1))
    written.replace(target / "compile_commands.json")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
