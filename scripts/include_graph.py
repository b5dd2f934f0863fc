#!/usr/bin/env python3
"""Include graph of src/: which files include app/game.h, and the dependency
cycles between components (a component is x.h with x.cpp and x_*.cpp files
that include x.h first).

Usage: scripts/include_graph.py [--list] [--folders]   (run from the repository root)
  --list     the files that include app/game.h
  --folders  how many includes run from each folder to each other folder
"""
import os
import re
import sys
from collections import defaultdict

SRC = "src"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources():
    for root, _, files in os.walk(SRC):
        for f in files:
            if f.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(root, f), SRC)


def includes(path):
    with open(os.path.join(SRC, path), encoding="utf-8", errors="replace") as f:
        return [i for i in INCLUDE.findall(f.read()) if os.path.exists(os.path.join(SRC, i))]


def component(path, incs):
    """A .cpp belongs to the header it includes first, when that header is its
    own (same folder); a header is its own component."""
    if path.endswith(".h"):
        return path[:-2]
    own = path[:-4] + ".h"
    if own in incs or not incs:
        return path[:-4]
    first = incs[0]
    if os.path.dirname(first) == os.path.dirname(path):
        return first[:-2]
    return path[:-4]


def strongly_connected(graph):
    index, low, stack, on, out = {}, {}, [], set(), []
    counter = [0]
    sys.setrecursionlimit(10000)

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in graph[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            scc = []
            while True:
                w = stack.pop()
                on.discard(w)
                scc.append(w)
                if w == v:
                    break
            if len(scc) > 1:
                out.append(sorted(scc))

    for v in list(graph):
        if v not in index:
            visit(v)
    return out


def main():
    files = sorted(sources())
    incs = {f: includes(f) for f in files}
    game_users = [f for f in files if "app/game.h" in incs[f] and f != "app/game.h"]
    file_graph = defaultdict(set)
    comp_graph = defaultdict(set)
    for f in files:
        file_graph[f]
        c = component(f, incs[f])
        comp_graph[c]
        for i in incs[f]:
            file_graph[f].add(i)
            d = component(i, incs.get(i, []))
            if d != c:
                comp_graph[c].add(d)
    cpp = [f for f in files if f.endswith(".cpp")]
    print(f"src files including app/game.h: {len(game_users)} "
          f"({sum(f.endswith('.cpp') for f in game_users)} of {len(cpp)} .cpp, "
          f"{sum(f.endswith('.h') for f in game_users)} .h)")
    header_cycles = strongly_connected(file_graph)
    print(f"header include cycles: {len(header_cycles)}")
    for c in header_cycles:
        print("  " + " ".join(c))
    cycles = strongly_connected(comp_graph)
    print(f"component cycles: {len(cycles)}")
    for c in cycles:
        print(f"  {len(c)} components: " + " ".join(c))
        print(f"    of them through app/game: {'yes' if 'app/game' in c else 'no'}")
    if "--list" in sys.argv:
        print("\n".join(game_users))
    if "--folders" in sys.argv:
        print_folder_counts(incs)


def folder(path):
    return os.path.dirname(path) or "(src)"


def print_folder_counts(incs):
    counts = defaultdict(int)
    for f, included in incs.items():
        for i in included:
            if folder(i) != folder(f):
                counts[(folder(f), folder(i))] += 1
    print("includes between folders (from -> to: count):")
    for (source, target), n in sorted(counts.items()):
        print(f"  {source:10} -> {target:10} {n}")


if __name__ == "__main__":
    main()
