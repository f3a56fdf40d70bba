# Draws the cost per operation against the number of listeners, timers and objects, on log scales,
# from the data files that QuillmoorBenchmarkReport writes.
#   gnuplot -e "data='<dir of the .dat files>'; out='<dir of the .svg files>'" Plots.gp
set terminal svg size 720,440 dynamic font "sans,12"
set logscale xy
set grid
set key top left
set format y "%g"

set output out."/broadcast.svg"
set title "Broadcasting a hand event"
set xlabel "listeners"
set ylabel "ns per listener"
plot data."/broadcast.dat" using 1:2 with linespoints title "engine (dynamic multicast)", \
     "" using 1:3 with linespoints title "flat dispatch (entt::sigh-like)", \
     "" using 1:4 with linespoints title "libsigc++ 3", \
     "" using 1:5 with linespoints title "Boost.Signals2"

set output out."/timers.svg"
set title "Spells' lifetime timers"
set xlabel "timers (spells)"
set ylabel "ns per timer set and expired; ns per tick"
plot data."/timers.dat" using 1:2 with linespoints title "engine: set and expired", \
     "" using 1:3 with linespoints title "std::priority_queue: set and expired", \
     "" using 1:4 with linespoints title "engine: tick with nothing due"

set output out."/objects.svg"
set title "Objects"
set xlabel "live objects"
set ylabel "ns per object"
plot data."/objects.dat" using 1:2 with linespoints title "pawn and spell spawned and destroyed", \
     "" using 1:3 with linespoints title "collection, per visited object"
