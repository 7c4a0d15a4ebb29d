"""A blind user's walk through the Storage/Time page with Orca: each step is
a key pressed and what Orca says then."""
import sys

from spoken import Program

DVCPRO_HD = 5  # rows below CUSTOM in the format list

with Program(sys.argv[1]) as app:
    heard = app.press("Tab", until=["CUSTOM."])
    assert heard.said("Select Video Format combo box.", "CUSTOM."), heard
    app.press(*["Down"] * DVCPRO_HD)
    heard = app.press("Tab", until=["Select Audio Channels combo box."])
    assert heard.said("Select Audio Channels combo box.", "2 Ch   48.0 khz 16 bits."), heard
    app.press("Down")  # 4 channels
    # The format's rate fills the rate box, so the chosen format shows here.
    heard = app.press("Tab", until=["Set Bit Rate (Mb/Sec) 100 spin button."])
    assert heard.said("Set Bit Rate (Mb/Sec) 100 spin button."), heard
    heard = app.press("Tab", until=["Set Time (Hours) 1 spin button."])
    assert heard.said("Set Time (Hours) 1 spin button."), heard
    app.press("ctrl+a")
    app.type("10")
    heard = app.press("Tab", until=["Calculate push button."])
    assert heard.said("Calculate push button."), heard
    # The results are read where they appear, and the focus stays.
    results = "46.32 Gb/Hour , 463.20 Gb for 10 Hrs."  # Orca ends a message with a full stop
    heard = app.press("space", until=[results])
    assert heard.said(results), heard
    heard = app.press("space", until=[results])
    assert heard.said(results), heard  # the same results again
    heard = app.press("Tab", until=["Clear Graph push button."])
    assert heard.said("Clear Graph push button."), heard
    heard = app.press("space", until=["Chart: Gb per 1 Hour, No bars."])
    assert heard.said("Chart: Gb per 1 Hour, No bars."), heard
    assert not [line for line in heard if "push button" in line], heard
print("ok")
