#!/usr/bin/env python3
"""Puts a target's sources into unity batches whose sources share no file-local name.

usage: unity_groups.py ordered|any BATCH_SIZE SOURCE... --headers HEADER...
prints "INDEX SOURCE" a line, INDEX the batch of the source, in the order given.

A batch is one translation unit: what one source declares for itself (in an anonymous namespace,
static, a constant, a macro) is seen by the sources after it. Two sources that declare the same
name at namespace scope would collide (a redefinition) or, worse, quietly call the other's overload.
So each source's namespace-scope names are listed (over-counting is harmless: it only keeps two
sources apart), and a source joins a batch that has room and none of its names: the first such
(any), or the last one made (ordered, for programs whose static objects must keep their order).
"""
import functools
import re
import sys

KEYWORDS = {
    "alignas", "alignof", "auto", "bool", "char", "char8_t", "char16_t", "char32_t", "class", "const",
    "consteval", "constexpr", "constinit", "decltype", "default", "delete", "double", "enum", "explicit",
    "extern", "final", "float", "friend", "inline", "int", "long", "mutable", "namespace", "noexcept",
    "operator", "override", "private", "protected", "public", "requires", "return", "short", "signed",
    "sizeof", "static", "static_assert", "struct", "template", "thread_local", "typedef", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "concept", "if", "else",
    "for", "while", "do", "switch", "case", "new", "this", "true", "false", "nullptr",
}
TOKEN = re.compile(r"[A-Za-z_]\w*|::|->|[{}()\[\];=,<>.:]|\S")


def strip(text):
    """The source without comments, literals and preprocessor lines; and its macro names."""
    out, macros, i, n = [], set(), 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            j = i
            while True:
                k = text.find("\n", j)
                if k < 0:
                    k = n
                if k > 0 and text[k - 1] == "\\":
                    j = k + 1
                    continue
                break
            m = re.match(r"#\s*define\s+(\w+)", text[i:k])
            if m:
                macros.add(m.group(1))
            i = k
            continue
        if text.startswith("//", i):
            k = text.find("\n", i)
            i = n if k < 0 else k
            continue
        if text.startswith("/*", i):
            k = text.find("*/", i + 2)
            i = n if k < 0 else k + 2
            out.append(" ")
            continue
        m = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', text[i:i + 40])
        if m and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = ")" + m.group(1) + '"'
            k = text.find(end, i + m.end())
            i = n if k < 0 else k + len(end)
            out.append(" STR ")
            continue
        if c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            out.append(" STR ")
            continue
        if c == "\n":
            line_start = True
        elif not c.isspace():
            line_start = False
        out.append(c)
        i += 1
    return "".join(out), macros


@functools.lru_cache(maxsize=None)
def local_names(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text, names = strip(f.read())
    toks = TOKEN.findall(text)
    directives = set()  # "enclosing namespace/used namespace" of each using namespace
    scoped = set()      # "namespace|name" of each name
    qualifiers = set()  # the names this source qualifies a name by (x in x::y)
    hidden = set()      # the same, of the names in an anonymous namespace or static
    static = False      # the declaration under way is static
    ns_path = []        # the names of the open namespaces ("" for an anonymous one)
    ns_name = None      # the name of the namespace whose brace comes next
    stack = []          # one entry a brace: True for a namespace (or extern "C") body
    paren = 0
    angle = 0
    pending_ns = False  # the next brace opens a namespace
    tag = None          # struct/class/union/enum seen, waiting for its name
    skip = False        # base classes or a constructor's member initializers, up to the brace
    for i, t in enumerate(toks):
        at_ns_scope = all(stack)
        prev = toks[i - 1] if i else ""
        nxt = toks[i + 1] if i + 1 < len(toks) else ""
        if nxt == "::" and prev != "::":
            qualifiers.add(t)
        if t in ("{", "}"):
            static = False
        if t == "{":
            opens_ns = pending_ns and paren == 0
            stack.append(opens_ns)
            if opens_ns and all(stack[:-1]):
                if ns_name and ns_name != "extern":
                    # a namespace's name is a name of the one around it (a::b: b is one of a)
                    outer = [n for n in ns_path if n]
                    for part in ns_name.split("::"):
                        scoped.add("::".join(outer) + "|" + part)
                        scoped.add("::".join(outer) + "|namespace " + part)
                        outer.append(part)
                ns_path.append(ns_name or "")
            pending_ns = False
            ns_name = None
            tag = None
            skip = False
            angle = 0
            continue
        if t == "}":
            if stack:
                if stack.pop() and all(stack):
                    ns_path.pop()
            continue
        if not at_ns_scope:
            continue
        if t == "(":
            paren += 1
            continue
        if t == ")":
            paren = max(0, paren - 1)
            continue
        if paren:
            continue
        if t == "static":
            static = True
        if t == ";":
            static = False
            pending_ns = False
            tag = None
            skip = False
            angle = 0
            continue
        if skip:
            continue
        if t == ":" and prev == ")":
            skip = True
            continue
        if t == "namespace":
            if prev == "using":
                # using namespace x; reaches every source after it in a batch
                j, used = i + 1, []
                while j < len(toks) and toks[j] != ";":
                    used.append(toks[j])
                    j += 1
                scope = "::".join(s for s in ns_path if s)
                directives.add(scope + "/" + "".join(used))
                skip = True
            else:
                pending_ns = True
            continue
        if t == "using" and nxt != "namespace":
            # using a::b; declares b here
            j = i + 1
            while j + 1 < len(toks) and toks[j + 1] == "::":
                j += 2
            if j + 1 < len(toks) and toks[j + 1] == ";" and j > i + 1:
                names.add(toks[j])
                scoped.add("::".join(n for n in ns_path if n) + "|" + toks[j])
                skip = True
            continue
        if t == "extern" and nxt == "STR":
            pending_ns = True
            ns_name = "extern"
            continue
        if t in ("struct", "class", "union", "enum"):
            tag = t
            continue
        if t == "<":
            angle += 1
            continue
        if t == ">":
            angle = max(0, angle - 1)
            continue
        if not re.match(r"[A-Za-z_]\w*$", t) or t in KEYWORDS or t == "STR":
            continue
        if pending_ns:
            ns_name = t if ns_name is None else ns_name + "::" + t
            continue  # a namespace's own name (and an alias) may be declared again
        if prev in ("::", ".", "->") or nxt == "::":
            continue
        if t.isupper() and nxt == "(" and not (re.match(r"\w", prev) or prev in (">", "*", "&")):
            continue  # a macro call (TEST, Q_DECLARE_...), not a function named in capitals
        if tag and nxt in ("{", ":", ";", "final"):
            names.add(t)
            scoped.add("::".join(n for n in ns_path if n) + "|" + t)
            tag = None
            skip = nxt != "{"
            continue
        if angle == 0 and nxt in ("(", "=", "{", ";", "[", ","):
            names.add(t)
            scoped.add("::".join(n for n in ns_path if n) + "|" + t)
            if "" in ns_path or static:
                hidden.add("::".join(n for n in ns_path if n) + "|" + t)
    return names, directives, scoped, hidden, qualifiers


def namespace_members(headers):
    """The names the headers declare, by namespace ("kenmora::keisan")."""
    members = {}
    for h in headers:
        for entry in local_names(h)[2]:
            if "|" not in entry:
                continue
            ns, name = entry.split("|")
            members.setdefault(ns, set()).add(name)
    return members


def included(path, headers, seen=None):
    """The project headers a file includes, directly or through others."""
    seen = set() if seen is None else seen
    with open(path, encoding="utf-8", errors="replace") as f:
        for m in re.finditer(r'^\s*#\s*include\s*"([^"]+)"', f.read(), re.M):
            for h in headers.get(m.group(1).split("/")[-1], ()):
                if h.endswith("/" + m.group(1)) and h not in seen:
                    seen.add(h)
                    included(h, headers, seen)
    return seen


def used_names(directives, members):
    """The names a source's using-directives bring in."""
    out = set()
    for d in directives:
        scope, used = d.split("/")
        for ns in ([scope + "::" + used] if scope else []) + [used]:
            out |= members.get(ns, set())
    return out


def main():
    ordered = sys.argv[1] == "ordered"
    size = int(sys.argv[2])
    args = sys.argv[3:]
    cut = args.index("--headers") if "--headers" in args else len(args)
    sources, members = args[:cut], namespace_members(args[cut + 1:])
    by_name = {}
    for h in args[cut + 1:]:
        by_name.setdefault(h.split("/")[-1], []).append(h)
    batches = []  # a batch: its names, its using-directives so far, the names they bring, its count
    for src in sources:
        names, directives, _, hidden, qualifiers = local_names(src)
        brought = used_names(directives, members)
        # A namespace its directives bring in, named by this source as a qualifier, is another
        # (gtest's testing, not kenmora::testing) where no header it includes declares it: a header
        # of a source before it would change which, so such a source starts a batch.
        starts = False
        if directives:
            own = namespace_members(included(src, by_name))
            starts = any("namespace " + q in brought and "namespace " + q not in used_names(directives, own)
                         for q in qualifiers)
        # A file-local name that a header also declares in that namespace would meet the header's
        # in the sources around it (which may include that header): such a source is a batch of
        # its own.
        alone = any(name in members.get(ns, ()) for ns, name in (h.split("|") for h in hidden))
        # A program's test cases register in the order of its sources: its batches are runs of
        # them in that order. A library's sources may go to any earlier batch with room. A source
        # comes after the using-directives of the sources before it in its batch: it may join only
        # where it has each of them itself (at the same place), and where the names its own
        # directives bring in are not declared by a source before it.
        first = len(batches) - 1 if ordered else 0
        for index in range(max(first, 0), len(batches) if not starts else 0):
            taken, used, ins, count, closed = batches[index]
            if alone:
                continue
            if (count < size and not closed and not (taken & names) and used <= directives
                    and not (taken & brought) and not (ins & names)):
                taken |= names
                used |= directives
                ins |= brought
                batches[index][3] += 1
                break
        else:
            index = len(batches)
            batches.append([set(names), set(directives), set(brought), 1, alone])
        print(index, src)


if __name__ == "__main__":
    main()
