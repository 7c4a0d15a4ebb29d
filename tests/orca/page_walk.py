"""The steps both pages share, as a blind user takes them with Orca: from
the page tab list into the page, DVCPRO HD with 4 channels of audio and an
amount typed, on to Calculate."""

DVCPRO_HD = 5  # rows below CUSTOM in the format list


def fill_in(app, page, amount_box, amount):
    heard = app.press("Tab", until=["CUSTOM."])
    assert heard.said(page + " panel.", "Select Video Format combo box.", "CUSTOM."), heard
    app.press(*["Down"] * DVCPRO_HD)
    heard = app.press("Tab", until=["Select Audio Channels combo box."])
    assert heard.said("Select Audio Channels combo box.", "2 Ch   48.0 khz 16 bits."), heard
    app.press("Down")  # 4 channels
    # The format's rate fills the rate box, so the chosen format shows here.
    heard = app.press("Tab", until=["Set Bit Rate (Mb/Sec) 100 spin button."])
    assert heard.said("Set Bit Rate (Mb/Sec) 100 spin button."), heard
    heard = app.press("Tab", until=[amount_box + " 1 spin button."])
    assert heard.said(amount_box + " 1 spin button."), heard
    app.press("ctrl+a")
    app.type(amount)
    heard = app.press("Tab", until=["Calculate push button."])
    assert heard.said("Calculate push button."), heard
