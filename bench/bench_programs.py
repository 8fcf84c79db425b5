"""Running a benchmark or a probe of a build and reading what it reports, together with everything
that went wrong on the way: a case that reported an error, a crash or another non-zero exit, a
sanitizer's report, a program that did not end, a probe whose report is incomplete. Shared by
bench/run, which measures, and bench/run-once, which runs each program once so that one that can
no longer run is caught."""
import json
import signal
import subprocess

# The lines a sanitizer's report starts with.
SANITIZER_REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")
# The stages rss_probe reports, one line each.
RSS_STAGES = ("demo", "connected", "every page", "every dialog", "peak")
# The last lines of what a failed program wrote to stderr, told with its failure.
LAST_WORDS = 5


def run_program(command, env, timeout_s):
    """The program's standard output, and what went wrong (an empty list when nothing did)."""
    try:
        done = subprocess.run(command, capture_output=True, text=True, errors="replace", env=env,
                              timeout=timeout_s)
    except subprocess.TimeoutExpired:
        return "", [f"did not end within {timeout_s} s"]
    stderr = done.stderr.splitlines()
    problems = [line.strip() for line in stderr if any(mark in line for mark in SANITIZER_REPORTS)]
    if done.returncode < 0:
        problems.append(f"ended by {signal.Signals(-done.returncode).name}")
    elif done.returncode != 0:
        problems.append(f"exited with status {done.returncode}")
    if problems:
        problems += [f"stderr: {line}" for line in stderr[-LAST_WORDS:] if line.strip() not in problems]
    return done.stdout, problems


def benchmark_cases(executable, args, env, timeout_s):
    """The runs of each case that gave a result, by the case's name (Google Benchmark's JSON
    entries), and what went wrong."""
    out, problems = run_program([executable, "--benchmark_format=json", *args], env, timeout_s)
    try:
        entries = json.loads(out)["benchmarks"]
    except (ValueError, KeyError):
        return {}, problems + ["reported no results"]
    cases = {}
    for entry in entries:
        if entry.get("error_occurred"):
            problems.append(f"{entry['run_name']}: {entry.get('error_message', 'an error')}")
        elif entry.get("run_type") == "iteration":
            cases.setdefault(entry["run_name"], []).append(entry)
    if not cases and not problems:
        problems.append("ran no case")
    # Every repetition of a failing case reports the same error.
    return cases, list(dict.fromkeys(problems))


def first_paint_ns(executable, env, timeout_s):
    """The wall-clock time in nanoseconds that first_paint_probe printed at its first paint (None
    when it printed none), and what went wrong."""
    out, problems = run_program([executable], env, timeout_s)
    try:
        return int(out.split()[0]), problems
    except (IndexError, ValueError):
        return None, problems + ["printed no time of a first paint"]


def rss_kb(executable, env, timeout_s):
    """The resident memory in kB that rss_probe reported, by stage, and what went wrong."""
    out, problems = run_program([executable], env, timeout_s)
    stages = {}
    for line in out.splitlines():
        stage, _, kb = line.partition("\t")
        if kb.strip().isdigit():
            stages[stage] = int(kb)
    missing = [stage for stage in RSS_STAGES if stage not in stages]
    if missing:
        problems.append("reported no figure for " + ", ".join(missing))
    return stages, problems
