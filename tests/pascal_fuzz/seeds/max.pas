program max; var x, y, m: integer;
begin read(x, y); if x > y then m := x else m := y; write(m) end.
