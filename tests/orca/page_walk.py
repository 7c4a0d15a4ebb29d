"""The steps both pages share, as a blind user takes them with Orca: from
the page tab list into the page, DVCPRO HD with 4 channels of audio and an
amount typed, on to Calculate."""

# Orca's flat review on the desktop layout: the keypad's 8 reads the current
# line, 9 the next one (with Num Lock off, as xdotool types these names).
CURRENT_LINE, NEXT_LINE = "KP_Up", "KP_Prior"

# The rows below CUSTOM in the format list, as Orca says them.
FORMATS_TO_DVCPRO_HD = ["NTSC DV.", "PAL DV.", "MPEG 2 15.", "DVCPRO SD.", "DVCPRO HD."]


def fill_in(app, amount_box, amount):
    app.hear("Tab", said=["Select Video Format combo box.", "CUSTOM."])
    # The closed list says each item the arrow keys choose.
    for item in FORMATS_TO_DVCPRO_HD:
        app.hear("Down", said=[item])
    app.hear("Tab", said=["Select Audio Channels combo box.", "2 Ch   48.0 khz 16 bits."])
    app.hear("Down", said=["4 Ch   48.0 khz 16 bits."])
    # Flat review reads the lists' and the boxes' values, not their names.
    app.hear(CURRENT_LINE, said=["Select Audio Channels 4 Ch   48.0 khz 16 bits"])
    app.hear(NEXT_LINE, said=["Set Bit Rate (Mb/Sec) Decrease 100 Increase %s Decrease 1 Increase" % amount_box])
    # The format's rate fills the rate box, so the chosen format shows here;
    # a number box says its value once (Orca 43 before its role, 48 after).
    heard = app.hear("Tab", said=["Set Bit Rate (Mb/Sec)", "100"])
    assert heard.said("spin button") and heard.times("100") == 1 and not heard.said("selected"), heard
    # Stepping says the new value alone; leaving says nothing of the text.
    for key, value in (("Up", "101"), ("Down", "100")):
        heard = app.hear(key, said=[value])
        assert heard == [value], heard
    heard = app.hear("Tab", said=[amount_box, "1"])
    assert heard.said("spin button") and not heard.said("unselected"), heard
    app.press("ctrl+a")
    app.type(amount)
    app.hear("Tab", said=["Calculate", "button"])
