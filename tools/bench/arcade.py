"""What a frame of the arcade costs, and whether a minute of play keeps the console's pace and its sound."""

import subprocess

from measuring import program, report, start_services

FRAME_MILLISECONDS = 16.742706
CONSOLE_RATE = 1000 / FRAME_MILLISECONDS
MINUTE = 60

start_services("sound")
output = subprocess.run([program("arcade-bench"), str(MINUTE)], capture_output=True, text=True, check=True).stdout
figures = dict(line.split(" ", 1) for line in output.splitlines())
number = lambda name: float(figures[name])

frame = number("emulation_p99_ms") + number("painting_p99_ms")
report("One arcade frame, emulation to painted picture",
       f"{frame:.2f} ms (emulation {number('emulation_p99_ms'):.2f}, painting {number('painting_p99_ms'):.2f})",
       f"at most {FRAME_MILLISECONDS / 4:.2f} ms", frame <= FRAME_MILLISECONDS / 4)
rate = number("frames_per_second")
report(f"Frames a second over {MINUTE} s of play", f"{rate:.2f} against {CONSOLE_RATE:.2f}", "within 1%",
       abs(rate - CONSOLE_RATE) <= CONSOLE_RATE / 100)
report(f"Sound underruns in {MINUTE} s", f"{figures['underruns']} ({figures['sound']})", "none",
       figures["sound"] == "playing" and number("underruns") == 0)
