# The window at its first start, then the box a second start shows over it.
start_orvanta
shot window
(cd "$run_dir" && exec ./orvanta) &
pids+=($!)
sleep 3
shot second-start
