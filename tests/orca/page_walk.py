"""The steps both pages share, as a blind user takes them with Orca: from
the page tab list into the page, DVCPRO HD with 4 channels of audio and an
amount typed, on to Calculate."""

# The rows below CUSTOM in the format list, as Orca says them.
FORMATS_TO_DVCPRO_HD = ["NTSC DV.", "PAL DV.", "MPEG 2 15.", "DVCPRO SD.", "DVCPRO HD."]


def fill_in(app, page, amount_box, amount):
    heard = app.press("Tab", until=["CUSTOM."])
    assert heard.said(page + " panel.", "Select Video Format combo box.", "CUSTOM."), heard
    # The closed list says each item the arrow keys choose.
    for item in FORMATS_TO_DVCPRO_HD:
        heard = app.press("Down", until=[item])
        assert heard.said(item), heard
    heard = app.press("Tab", until=["Select Audio Channels combo box."])
    assert heard.said("Select Audio Channels combo box.", "2 Ch   48.0 khz 16 bits."), heard
    heard = app.press("Down", until=["4 Ch   48.0 khz 16 bits."])
    assert heard.said("4 Ch   48.0 khz 16 bits."), heard
    # The format's rate fills the rate box, so the chosen format shows here.
    heard = app.press("Tab", until=["Set Bit Rate (Mb/Sec) 100 spin button."])
    assert heard.said("Set Bit Rate (Mb/Sec) 100 spin button."), heard
    heard = app.press("Tab", until=[amount_box + " 1 spin button."])
    assert heard.said(amount_box + " 1 spin button."), heard
    app.press("ctrl+a")
    app.type(amount)
    heard = app.press("Tab", until=["Calculate push button."])
    assert heard.said("Calculate push button."), heard
