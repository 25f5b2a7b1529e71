var i, n, s: integer;
begin read(n); s := 0; for i := 1 to n do s := s + i; write(s) end.
