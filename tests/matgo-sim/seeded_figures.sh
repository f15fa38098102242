#!/bin/sh
# The figures of a long seeded run, as the headless table played them through the game context
# before matgo-sim played on the rules kernel alone: a change that keeps the games keeps every one.
# The refill's advertisement is asked for only when it pays more than the plain refill (191293
# advertisements before, 191010 after, every other figure the same).
sim="$1"
expected='{"games":200000,"violations":0,"checked":false,"seed":7,"seed_string":"7","wins":100490,"losses":98022,"draws":628,"voids":860,"points_won":2450032,"points_lost":3156661,"level":12,"credits":666200,"com_credits":72561800,"games_played":200000,"turns":3591081,"stalls":0,"unsaved_games":0,"shakes":45170,"bombs":72977,"bbucks":124371,"bbuck_captures":130771,"own_bbuck_captures":48537,"first_turn_bbuck":18048,"first_two_turns_bbuck":793,"first_turn_jjock":235,"first_turn_ddadak":2097,"jjocks":75201,"ddadaks":6821,"sweeps":20518,"bonus_plays":183628,"floor_choices":95956,"mung2pees":165867,"goes":227383,"stops":129336,"last_turn_stops":66392,"chongtong_offers":1466,"chongtong_finishes":1466,"chongtong_void_deals":860,"three_bbucks":1318,"nagari":628,"gobak":32464,"pibak":36547,"mungbak":2529,"gwangbak":14491,"level_ups":11,"bankruptcies":3728,"big_games":33333,"ads":191010,"review_requests":9097,"double_ups":20140,"duel_win":10202,"duel_win_amhaeng":0,"duel_win_thangjab":8,"duel_lose":9921,"duel_lose_amhaeng":2,"duel_lose_thangjab":7,"duel_draw":1503,"duel_rematch_94":436,"duel_rematch_m94":139}'
actual=$("$sim" --games 200000 --seed 7 --json | tail -n 1 |
    sed 's/"seconds":[0-9.e-]*,"games_per_second":[0-9.e-]*,//')
[ "$actual" = "$expected" ] && exit 0
echo "FAIL: matgo-sim --games 200000 --seed 7 --json gave other figures:"
echo "  expected $expected"
echo "  actual   $actual"
exit 1
