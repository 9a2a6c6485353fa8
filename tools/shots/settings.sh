# The window as a settings file leaves it: English, the clock at position 8, the editor 580 pixels
# wide; then a first start beside it in Japanese (the defaults) to compare.
settings $'[MForm]\nLang=ENU\n[System]\nLang(Console)=ENU(Console)\n[SpeedTrackBar]\nPosition=8\n[MemoPanel]\nWidth=580\n'
start_orvanta 1024x700
shot settings-restored
stop_orvanta
start_orvanta 1024x700
shot settings-first-start
