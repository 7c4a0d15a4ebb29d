#!/usr/bin/env python3
"""storagecalc --json read back by a JSON parser: every command's objects carry
the same figures and texts as its tab-separated lines."""
import json
import subprocess
import sys

# The program, after the command that runs it when it was built for another
# system (an emulator such as Wine).
program = sys.argv[1:]


def run(*arguments, stdin=""):
    done = subprocess.run([*program, *arguments], input=stdin.encode(), capture_output=True)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


# Single answers against their text form, across the limits.
for bitrate, channels, amount in [("100", "4", "10"), ("17.5", "16", "2000"), ("1", "2", "1"),
                                  ("5000", "12", "2000"), ("0.99999999", "8", "7")]:
    _, text, _ = run("storage", "--bitrate", bitrate, "--channels", channels, "--hours", amount)
    _, line, _ = run("storage", "--bitrate", bitrate, "--channels", channels, "--hours", amount, "--json")
    rate_text, total_text, rate = text.rstrip("\n").split("\t")
    obj = json.loads(line)
    check(list(obj) == ["kind", "bitrate", "channels", "hours", "rate", "total", "rate_text", "total_text"],
          "storage keys %s" % list(obj))
    check(obj["rate_text"] == rate_text and obj["total_text"] == total_text, "storage texts %s" % line)
    check(obj["rate"] == float(rate), "storage rate %s" % line)
    check(obj["total"] == obj["rate"] * obj["hours"], "storage total %s" % line)
    check(obj["channels"] == int(channels) and obj["hours"] == int(amount), "storage inputs %s" % line)

    _, text, _ = run("time", "--bitrate", bitrate, "--channels", channels, "--storage", amount)
    _, line, _ = run("time", "--json", "--bitrate", bitrate, "--channels", channels, "--storage", amount)
    hours_text, hours = text.rstrip("\n").split("\t")
    obj = json.loads(line)
    check(list(obj) == ["kind", "bitrate", "channels", "storage", "hours", "hours_text"], "time keys")
    check(obj["hours_text"] == hours_text and obj["hours"] == float(hours), "time %s" % line)

# The catalogue: one array, the same rows as the text listing.
status, out, _ = run("formats", "--json")
formats = json.loads(out)
_, text, _ = run("formats")
rows = [row.split("\t") for row in text.splitlines()]
check(status == 0 and len(formats) == 18, "formats: %d entries" % len(formats))
for entry, row in zip(formats, rows):
    check(entry == {"index": int(row[0]), "bitrate": float(row[1]), "name": row[2], "label": row[3]},
          "formats entry %s" % entry)
check(formats[0] == {"index": 0, "bitrate": 0, "name": "CUSTOM", "label": "CUSTOM"}, "CUSTOM")

# Batch: JSON Lines, one per input line, bad lines as {"line": N, "error": ...}
# with whatever bytes they held kept readable and valid.
lines = [b"storage,100,4,10", b"time,1,2,2000\r", b"", "time,\"\\\u009b\u202e,4,1".encode(),
         b"storage,\xff,4,1", b"x" * 5000, b"time,5000,16,1"]
done = subprocess.run([*program, "batch", "--json"], input=b"\n".join(lines) + b"\n", capture_output=True)
answers = [json.loads(line) for line in done.stdout.decode("utf-8").splitlines()]
check(done.returncode == 1, "batch status %d" % done.returncode)
check(len(answers) == len(lines), "batch answers %d" % len(answers))
check(answers[0]["kind"] == "storage" and answers[1]["hours_text"] == "4551111.00 Hrs ", "batch answers")
check(answers[2] == {"line": 3, "error": "empty line"}, "empty line %s" % answers[2])
check(answers[3]["line"] == 4 and "\\u{009b}\\u{202e}" in answers[3]["error"], "escaped %s" % answers[3])
check(answers[4]["line"] == 5 and "\\xff" in answers[4]["error"], "bytes %s" % answers[4])
check(answers[5] == {"line": 6, "error": "line too long"}, "too long %s" % answers[5])
check(answers[6]["kind"] == "time", "after the bad lines %s" % answers[6])

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
