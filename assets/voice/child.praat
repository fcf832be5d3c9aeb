# Makes a child of festival's voice by pitch-synchronous overlap-add (Praat's "Change gender"):
# the pitch raised to a child's and its melody widened, the formants raised only a little (a
# child's mouth is smaller, but moving them far loses the words). A scream is stretched to its
# least length and its melody replaced by a glide up from one pitch to another.
# Run by assetgen: praat --run child.praat IN.wav OUT.wav SHIFT MEDIAN RANGE FROM TO SECONDS
form Child's voice
    sentence Input_file in.wav
    sentence Output_file out.wav
    positive Formant_shift 1.04
    positive Pitch_median 310
    positive Pitch_range 1.9
    real Glide_from 0
    real Glide_to 0
    real Least_seconds 0
endform

# Overlap-add spaces the pulses of unvoiced stretches at random: a fixed seed gives the same
# bytes on every run.
random_initializeWithSeedUnsafelyButPredictably (1)

sound = Read from file: input_file$
said = Get total duration
stretch = max (1, least_seconds / said)
# Festival's voice speaks between about 75 and 600 Hz.
child = Change gender: 75, 600, formant_shift, pitch_median, pitch_range, stretch
if glide_to > 0
    manipulation = To Manipulation: 0.01, 75, 900
    # The glide runs from the first glottal pulse to the last.
    pulses = Extract pulses
    count = Get number of points
    first = Get time from index: 1
    last = Get time from index: count
    selectObject: child
    length = Get total duration
    glide = Create PitchTier: "glide", 0, length
    Add point: first, glide_from
    Add point: last, glide_to
    selectObject: manipulation, glide
    Replace pitch tier
    selectObject: manipulation
    Get resynthesis (overlap-add)
endif
Save as 32-bit WAV file: output_file$
