var x, a, b: integer;
begin if a > 0 then if b > 0 then x := 1 else begin a := 2; b := 1 end else x := 3;
if a > 0 then begin while b < 3 do b := b + 1 end; if a = b then ; x := 1 end.
