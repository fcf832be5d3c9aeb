# The pitch and formants of each spoken line, before the child shaping and as shipped: one line of
# output for every voiced frame ("unshaped" or "shipped", line number, seconds, F0, F1, F2, F3 in
# Hz, 0 where a formant is not found). Each shipped line is also written at 16 kHz, for the speech
# recogniser. Run: praat --run voice-measures.praat FOLDER COUNT, FOLDER holding
# unshaped/line-NN.wav and shipped/line-NN.wav.
form Voice measures
    sentence Folder /tmp
    natural Count 1
endform

for kind to 2
    kind$ = if kind = 1 then "unshaped" else "shipped" fi
    for line to count
        file$ = folder$ + "/" + kind$ + "/line-" + right$ ("0" + string$ (line), 2)
        sound = Read from file: file$ + ".wav"
        # The same settings for both voices, so the ratios compare like with like: pitch from
        # 100 Hz, under the adult voice, to 800, over the scream; five formants under 6 kHz,
        # between a woman's usual ceiling and a child's (at this ceiling raising the pitch alone
        # leaves the measured formants where they were).
        pitch = To Pitch: 0, 100, 800
        selectObject: sound
        formant = To Formant (burg): 0, 5, 6000, 0.025, 50
        selectObject: pitch
        frames = Get number of frames
        for frame to frames
            selectObject: pitch
            f0 = Get value in frame: frame, "Hertz"
            if f0 <> undefined
                time = Get time from frame number: frame
                selectObject: formant
                text$ = kind$ + " " + string$ (line) + " " + fixed$ (time, 4) + " " + fixed$ (f0, 2)
                for number to 3
                    value = Get value at time: number, time, "hertz", "linear"
                    text$ = text$ + " " + fixed$ (if value = undefined then 0 else value fi, 1)
                endfor
                appendInfoLine: text$
            endif
        endfor
        if kind = 2
            selectObject: sound
            Resample: 16000, 50
            Save as WAV file: file$ + "-16k.wav"
        endif
        select all
        Remove
    endfor
endfor
